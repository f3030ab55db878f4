// zelvar-assets: run by the build to write images/ and sounds/ beside the program.
//   zelvar-assets --out DIR --tile TILE.svg --deck FOLDER=DECK.svgz [--deck ...]
#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#include "uAssets.h"

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  QString out;
  QString tile;
  QStringList decks;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == QStringLiteral("--out")) out = args[i + 1];
    if (args[i] == QStringLiteral("--tile")) tile = args[i + 1];
    if (args[i] == QStringLiteral("--deck")) decks << args[i + 1];
  }
  if (out.isEmpty() || tile.isEmpty() || decks.isEmpty()) {
    std::fprintf(stderr,
                 "usage: zelvar-assets --out DIR --tile TILE.svg --deck FOLDER=DECK.svgz...\n");
    return 2;
  }
  const QDir root(out);
  bool ok = true;
  for (const QString& deck : decks) {
    const QString folder = deck.section(QLatin1Char('='), 0, 0);
    const QString svg = deck.section(QLatin1Char('='), 1);
    const bool rendered =
        zelvar::assets::RenderDeck(svg, root.filePath(QStringLiteral("images/") + folder));
    if (!rendered) std::fprintf(stderr, "zelvar-assets: cannot render deck %s\n", qPrintable(svg));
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
