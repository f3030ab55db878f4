// One named value at a time in the per-user settings store, under a key made of an organisation
// and an application. Nothing is cached: every read and every write opens the store afresh, so a
// value written anywhere is seen by the next read everywhere.
#pragma once

#include <QString>
#include <QVariant>

namespace zelvar {

// How a value is kept, decided by the type of the value written or of the default read.
enum class TArValueKind { vkNone, vkInteger, vkBoolean, vkText, vkFloat, vkDateTime };

TArValueKind ValueKindOf(const QVariant& value);

class TArRegistry {
 public:
  // An empty organisation or application stands for the program's own file name.
  TArRegistry(const QString& organization, const QString& application);

  const QString& Organization() const { return FOrganization; }
  const QString& Application() const { return FApplication; }
  // "organisation/application", where the store keeps the values.
  QString KeyPath() const;

  // The value read as the kind of defaultValue; the default when it is missing, does not read as
  // that kind, or the store cannot be opened. Integers come back as int, texts as QString.
  QVariant ReadValue(const QString& name, const QVariant& defaultValue) const;
  // Stores value by its kind; false when nothing was stored: a kind the store does not keep, an
  // integer beyond 32 bits, or a store that refused the write.
  bool WriteValue(const QString& name, const QVariant& value) const;

 private:
  QString FOrganization;
  QString FApplication;
};

}  // namespace zelvar
