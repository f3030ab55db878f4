// Table backgrounds of our own: the tiled baize as a preview, and two felt tables.
#include <QDir>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdint>

#include "uAssets.h"

namespace zelvar::assets {

namespace {

constexpr int tableWide = 1050;
constexpr int tableHigh = 670;
// The felt tables are drawn at twice the table's size, for a stretched table.
constexpr int feltScale = 2;

struct Felt {
  QColor Centre;
  QColor Edge;
  QColor Rim;  // the wooden edge of the table
  int Grain;   // strength of the felt's fibre noise
};

// Fibre noise from a fixed generator, so each build writes the same picture.
void AddGrain(QImage& image, int strength) {
  std::uint32_t state = 20240611u;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      state = state * 1664525u + 1013904223u;
      const int d = int(state >> 24) % (2 * strength + 1) - strength;
      const QRgb p = line[x];
      line[x] = qRgb(std::clamp(qRed(p) + d, 0, 255), std::clamp(qGreen(p) + d, 0, 255),
                     std::clamp(qBlue(p) + d, 0, 255));
    }
  }
}

QImage FeltTable(const Felt& felt) {
  const int w = tableWide * feltScale;
  const int h = tableHigh * feltScale;
  QImage table(w, h, QImage::Format_RGB32);
  QPainter painter(&table);
  painter.setRenderHint(QPainter::Antialiasing);

  // The wooden rim, lit from above.
  QLinearGradient wood(0, 0, 0, h);
  wood.setColorAt(0, felt.Rim.lighter(125));
  wood.setColorAt(0.5, felt.Rim);
  wood.setColorAt(1, felt.Rim.darker(140));
  painter.fillRect(table.rect(), wood);
  painter.setPen(QPen(felt.Rim.darker(160), feltScale));
  for (int y = 7; y < h; y += 23) painter.drawLine(0, y, w, y + 9);

  // The felt, brightest under the lamp over the middle of the table.
  const qreal rim = 12 * feltScale;
  const QRectF cloth = QRectF(table.rect()).adjusted(rim, rim, -rim, -rim);
  QRadialGradient light(cloth.center(), w * 0.62);
  light.setColorAt(0, felt.Centre);
  light.setColorAt(1, felt.Edge);
  painter.setPen(QPen(felt.Rim.darker(200), 2 * feltScale));
  painter.setBrush(light);
  painter.drawRoundedRect(cloth, 28 * feltScale, 28 * feltScale);
  painter.end();
  AddGrain(table, felt.Grain);
  return table;
}

QImage TiledTable(const QString& tileSvg) {
  QSvgRenderer renderer(tileSvg);
  if (!renderer.isValid()) return {};
  QImage tile(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
  tile.fill(Qt::transparent);
  QPainter tilePainter(&tile);
  renderer.render(&tilePainter);
  tilePainter.end();
  QImage table(tableWide, tableHigh, QImage::Format_RGB32);
  QPainter painter(&table);
  painter.fillRect(table.rect(), QBrush(tile));
  return table;
}

}  // namespace

bool RenderBackgrounds(const QString& tileSvg, const QString& folder) {
  if (!QDir().mkpath(folder)) return false;
  const QDir out(folder);
  const QImage classic = TiledTable(tileSvg);
  if (classic.isNull()) return false;
  // The person reads "Natural" for night.jpg and "Night" for natural.jpg; the pictures follow
  // the labels.
  const Felt daylight{QColor(52, 150, 86), QColor(20, 92, 50), QColor(120, 72, 36), 5};
  const Felt evening{QColor(34, 86, 96), QColor(6, 24, 34), QColor(52, 30, 22), 4};
  return classic.save(out.filePath(QStringLiteral("classic.jpg")), "JPG", 90) &&
         FeltTable(daylight).save(out.filePath(QStringLiteral("night.jpg")), "JPG", 90) &&
         FeltTable(evening).save(out.filePath(QStringLiteral("natural.jpg")), "JPG", 90);
}

}  // namespace zelvar::assets
