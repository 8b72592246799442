// Writes packaging/windows/quorvik.ico, the icon of quorvik.exe, from the
// program's own icon drawing: PNG images of 16 to 256 pixels in one .ico.
//   cmake --build --preset default --target quorvik_make_ico
//   QT_QPA_PLATFORM=offscreen build/default/quorvik_make_ico packaging/windows/quorvik.ico
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QtEndian>
#include <cstdio>
#include <vector>

#include "quorvik/app/tray_image.h"

namespace {

void put16(QByteArray& out, quint16 v) {
  const quint16 le = qToLittleEndian(v);
  out.append(reinterpret_cast<const char*>(&le), 2);
}
void put32(QByteArray& out, quint32 v) {
  const quint32 le = qToLittleEndian(v);
  out.append(reinterpret_cast<const char*>(&le), 4);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: quorvik_make_ico <out.ico>\n");
    return 2;
  }
  const std::vector<int> sizes{16, 20, 24, 32, 40, 48, 64, 256};
  std::vector<QByteArray> images;
  for (const int size : sizes) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!quorvik::app::create_icon_image(size).save(&buffer, "PNG")) return 1;
    images.push_back(png);
  }
  // ICONDIR, one ICONDIRENTRY per image, then the PNG data.
  QByteArray out;
  put16(out, 0);
  put16(out, 1);
  put16(out, static_cast<quint16>(sizes.size()));
  quint32 offset = 6 + 16 * static_cast<quint32>(sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    out.append(static_cast<char>(sizes[i] >= 256 ? 0 : sizes[i]));
    out.append(static_cast<char>(sizes[i] >= 256 ? 0 : sizes[i]));
    out.append('\0');  // no palette
    out.append('\0');
    put16(out, 1);   // planes
    put16(out, 32);  // bits per pixel
    put32(out, static_cast<quint32>(images[i].size()));
    put32(out, offset);
    offset += static_cast<quint32>(images[i].size());
  }
  for (const auto& png : images) out.append(png);
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
