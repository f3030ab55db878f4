// A play log: its lines kept end to end in one buffer, so that writing a line costs no allocation
// of its own once the buffer has grown to a match's length.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace zelvar {

class TAcgLog {
 public:
  // Holds the log and a line number rather than a view, so each dereference reads the line anew; a
  // view it yields stays valid only until the next push_back or clear.
  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    const_iterator() = default;
    const_iterator(const TAcgLog* log, std::size_t at) : FLog(log), FAt(at) {}
    std::string_view operator*() const { return (*FLog)[FAt]; }
    std::string_view operator[](difference_type n) const { return (*FLog)[FAt + n]; }
    const_iterator& operator++() {
      ++FAt;
      return *this;
    }
    const_iterator operator++(int) {
      auto was = *this;
      ++FAt;
      return was;
    }
    const_iterator& operator--() {
      --FAt;
      return *this;
    }
    const_iterator operator--(int) {
      auto was = *this;
      --FAt;
      return was;
    }
    const_iterator& operator+=(difference_type n) {
      FAt += n;
      return *this;
    }
    const_iterator& operator-=(difference_type n) {
      FAt -= n;
      return *this;
    }
    friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
    friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
    friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
      return static_cast<difference_type>(a.FAt) - static_cast<difference_type>(b.FAt);
    }
    // Only positions are compared, so comparisons mean something only between iterators of one
    // log.
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.FAt == b.FAt;
    }
    friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
      return a.FAt <=> b.FAt;
    }

   private:
    const TAcgLog* FLog = nullptr;
    std::size_t FAt = 0;
  };
  using value_type = std::string_view;
  using iterator = const_iterator;

  // Example: pushing "ab", "" and "cde" leaves FText "abcde" and FEnds {2, 2, 5}, so an empty line
  // costs one end offset and nothing else.
  void push_back(std::string_view line) {
    FText.append(line);
    FEnds.push_back(static_cast<std::uint32_t>(FText.size()));
  }
  void clear() {
    FText.clear();
    FEnds.clear();
  }
  std::size_t size() const { return FEnds.size(); }
  bool empty() const { return FEnds.empty(); }
  std::string_view operator[](std::size_t n) const {
    const std::uint32_t begin = n == 0 ? 0 : FEnds[n - 1];
    return std::string_view(FText).substr(begin, FEnds[n] - begin);
  }
  // The last line; empty when there is none.
  std::string_view back() const { return empty() ? std::string_view() : (*this)[size() - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // The lines as strings, for whoever keeps or compares them.
  std::vector<std::string> Lines() const { return {begin(), end()}; }
  // The size test comes first because std::equal given three iterators reads only lines.size()
  // entries of the log.
  friend bool operator==(const TAcgLog& log, const std::vector<std::string>& lines) {
    return log.size() == lines.size() && std::equal(lines.begin(), lines.end(), log.begin());
  }
  // The joined text and the end offsets together fix every line, so comparing them matches a
  // line-by-line comparison.
  friend bool operator==(const TAcgLog& a, const TAcgLog& b) {
    return a.FText == b.FText && a.FEnds == b.FEnds;
  }

 private:
  std::string FText;
  std::vector<std::uint32_t> FEnds;
};

}  // namespace zelvar
