// zelvar-assets: run by the build to write images/ and sounds/ beside the program, and to draw a
// picture compiled into it.
//   zelvar-assets --out DIR --tile TILE.svg --deck FOLDER=DECK.svgz [--deck ...]
//   zelvar-assets --picture PICTURE.svg --size WIDTHxHEIGHT --to PICTURE.png
#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#include "uAssets.h"

// The Qt GUI application is created before any painting; its arguments() gives the command line.
int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  QString out;
  QString tile;
  QStringList decks;
  QString picture;
  QString size;
  QString to;
  const QStringList args = app.arguments();
  // Options are read in option-value pairs. A trailing option without a value is ignored, an
  // unknown option's value is skipped, --deck accumulates, and any other repeated option keeps its
  // last value.
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == QStringLiteral("--out")) out = args[i + 1];
    if (args[i] == QStringLiteral("--tile")) tile = args[i + 1];
    if (args[i] == QStringLiteral("--deck")) decks << args[i + 1];
    if (args[i] == QStringLiteral("--picture")) picture = args[i + 1];
    if (args[i] == QStringLiteral("--size")) size = args[i + 1];
    if (args[i] == QStringLiteral("--to")) to = args[i + 1];
  }
  // Picture mode takes precedence and writes nothing else. "300x200" gives 300 × 200, while a
  // malformed size gives zeros, which RenderPicture rejects.
  if (!picture.isEmpty()) {
    const QSize pixels(size.section(QLatin1Char('x'), 0, 0).toInt(),
                       size.section(QLatin1Char('x'), 1).toInt());
    if (zelvar::assets::RenderPicture(picture, pixels, to)) return 0;
    std::fprintf(stderr, "zelvar-assets: cannot draw %s at %s into %s\n", qPrintable(picture),
                 qPrintable(size), qPrintable(to));
    return 1;
  }
  if (out.isEmpty() || tile.isEmpty() || decks.isEmpty()) {
    std::fprintf(
        stderr,
        "usage: zelvar-assets --out DIR --tile TILE.svg --deck FOLDER=DECK.svgz...\n"
        "       zelvar-assets --picture PICTURE.svg --size WIDTHxHEIGHT --to PICTURE.png\n");
    // Exit code 2 marks bad usage, apart from 1 for a failed render.
    return 2;
  }
  const QDir root(out);
  bool ok = true;
  for (const QString& deck : decks) {
    // "classic=deck.svgz" gives folder "classic" and file "deck.svgz". section(…, 1) keeps
    // everything after the first '=', so a path containing '=' survives.
    const QString folder = deck.section(QLatin1Char('='), 0, 0);
    const QString svg = deck.section(QLatin1Char('='), 1);
    const bool rendered =
        zelvar::assets::RenderDeck(svg, root.filePath(QStringLiteral("images/") + folder));
    if (!rendered) std::fprintf(stderr, "zelvar-assets: cannot render deck %s\n", qPrintable(svg));
    // One failed deck does not stop the other decks, the backgrounds or the sounds; it only makes
    // the exit code 1.
    ok = ok && rendered;
  }
  if (!zelvar::assets::RenderBackgrounds(tile, root.filePath(QStringLiteral("images/back")))) {
    std::fprintf(stderr, "zelvar-assets: cannot render the table backgrounds\n");
    ok = false;
  }
  if (!zelvar::assets::SynthesizeSounds(root.filePath(QStringLiteral("sounds")))) {
    std::fprintf(stderr, "zelvar-assets: cannot write the sounds\n");
    ok = false;
  }
  return ok ? 0 : 1;
}
