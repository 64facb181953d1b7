// The program's style: the scroll bars and tool bars it draws in pieces look
// as the base style draws them whole, and are drawn on this thread.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QToolBar>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include "ui/drawn_icons_style.h"

namespace quarrion::testing {
namespace {

// The threads of this process; Qt's pool keeps a thread it started for 30 s.
qsizetype ThreadCount() { return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); }

// Each case: a control at the size the editor shows it, or longer.
struct Control {
  const char* what;
  std::function<std::unique_ptr<QWidget>()> make;
};

std::unique_ptr<QWidget> Bar(Qt::Orientation orientation, QSize size, int value, int page = 20) {
  auto bar = std::make_unique<QScrollBar>(orientation);
  bar->setRange(0, 180);
  bar->setPageStep(page);
  bar->setValue(value);
  bar->resize(size);
  return bar;
}

std::unique_ptr<QWidget> ToolBarIn(Qt::ToolBarArea area, QSize size) {
  auto window = std::make_unique<QMainWindow>();
  auto* tools = new QToolBar(QStringLiteral("Map Tools"));
  window->addToolBar(area, tools);
  for (const char* name : {"Paint", "Select", "Rectangle", "Flood Fill"}) tools->addAction(QString::fromLatin1(name));
  window->resize(size);
  return window;
}

// How two pictures of one size differ: in how many pixels, and by how much
// at most in one channel.
struct Difference {
  int pixels = 0;
  int most = 0;
};
Difference Compare(const QImage& a, const QImage& b) {
  Difference d;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (p == q) continue;
      ++d.pixels;
      for (const int shift : {0, 8, 16, 24}) d.most = std::max(d.most, std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)));
    }
  return d;
}

QImage Drawn(QStyle* style, const Control& control) {
  std::unique_ptr<QWidget> widget = control.make();
  widget->setStyle(style);
  for (QWidget* child : widget->findChildren<QWidget*>()) child->setStyle(style);
  return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Every pixel is the base style's but the odd corner of an outline that a
// piece cuts, a shade off.
TEST(StyleTest, ScrollBarsAndToolBarsDrawnInPiecesLookAsTheBaseStyleDrawsThem) {
  const std::vector<Control> controls = {
      {"vertical, the map view's", [] { return Bar(Qt::Vertical, {16, 416}, 0); }},
      {"vertical, thumb in the middle", [] { return Bar(Qt::Vertical, {16, 416}, 90); }},
      {"vertical, long, wide", [] { return Bar(Qt::Vertical, {40, 1000}, 180, 5); }},
      {"horizontal, the map view's", [] { return Bar(Qt::Horizontal, {640, 16}, 45); }},
      {"horizontal, short", [] { return Bar(Qt::Horizontal, {60, 16}, 10); }},
      {"tool bar at the top", [] { return ToolBarIn(Qt::TopToolBarArea, {806, 120}); }},
      {"tool bar at the left", [] { return ToolBarIn(Qt::LeftToolBarArea, {300, 600}); }},
  };
  auto pieces = std::make_unique<DrawnIconsStyle>();
  std::unique_ptr<QStyle> whole(QStyleFactory::create(pieces->baseStyle()->name()));
  ASSERT_NE(whole, nullptr);
  // In pieces first, while the pool may still have no thread of its own.
  const qsizetype threads = ThreadCount();
  std::vector<QImage> inPieces;
  for (const Control& control : controls) inPieces.push_back(Drawn(pieces.get(), control));
  EXPECT_EQ(ThreadCount(), threads) << "drawing in pieces started a thread";
  for (std::size_t i = 0; i < controls.size(); ++i) {
    SCOPED_TRACE(controls[i].what);
    const QImage expected = Drawn(whole.get(), controls[i]);
    ASSERT_FALSE(expected.isNull());
    ASSERT_EQ(inPieces[i].size(), expected.size());
    const Difference d = Compare(inPieces[i], expected);
    EXPECT_LE(d.pixels, 6);
    EXPECT_LE(d.most, 24);
  }
}

// On a screen of twice the scale the pieces are half as long, and the
// scroll bar still comes out as the base style draws it; on a painter that
// does not blend plainly it is drawn whole.
TEST(StyleTest, AScrollBarDrawnInPiecesAtTwiceTheScaleLooksAsTheBaseStyleDrawsIt) {
  auto pieces = std::make_unique<DrawnIconsStyle>();
  std::unique_ptr<QStyle> whole(QStyleFactory::create(pieces->baseStyle()->name()));
  QScrollBar bar(Qt::Vertical);
  bar.setRange(0, 180);
  bar.setValue(90);
  bar.resize(16, 416);
  auto draw = [&bar](QStyle* style, qreal scale = 2, qreal opacity = 1) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Vertical;
    option.minimum = 0;
    option.maximum = 180;
    option.sliderPosition = option.sliderValue = 90;
    option.pageStep = 20;
    option.singleStep = 1;
    option.subControls = QStyle::SC_All;
    option.state |= QStyle::State_Enabled;
    QImage picture(bar.size() * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setOpacity(opacity);
    style->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
    painter.end();
    return picture.convertToFormat(QImage::Format_ARGB32);
  };
  const QImage inPieces = draw(pieces.get());
  const QImage expected = draw(whole.get());
  const Difference d = Compare(inPieces, expected);
  EXPECT_LE(d.pixels, 6);
  EXPECT_LE(d.most, 24);
  // Through a painter at half opacity the pieces would not blend as the
  // whole does: it is drawn whole.
  EXPECT_EQ(draw(pieces.get(), 1, 0.5), draw(whole.get(), 1, 0.5));
}

// The icons the style makes itself, and those a dock's title bar asks for at
// every paint, are made once for each look and stay the base style's.
TEST(StyleTest, TitleBarAndDrawnIconsAreMadeOnceForEachLook) {
  DrawnIconsStyle style;
  std::unique_ptr<QStyle> base(QStyleFactory::create(style.baseStyle()->name()));
  QWidget plain, red;
  QPalette palette = red.palette();
  palette.setColor(QPalette::ButtonText, Qt::red);
  palette.setColor(QPalette::Text, Qt::red);
  red.setPalette(palette);
  for (const QStyle::StandardPixmap icon : {QStyle::SP_TitleBarNormalButton, QStyle::SP_DockWidgetCloseButton,
                                            QStyle::SP_LineEditClearButton, QStyle::SP_ToolBarHorizontalExtensionButton}) {
    SCOPED_TRACE(static_cast<int>(icon));
    const QIcon first = style.standardIcon(icon, nullptr, &plain);
    EXPECT_EQ(style.standardIcon(icon, nullptr, &plain).cacheKey(), first.cacheKey());
    const QIcon inRed = style.standardIcon(icon, nullptr, &red);
    EXPECT_NE(inRed.cacheKey(), first.cacheKey());
    if (icon == QStyle::SP_TitleBarNormalButton || icon == QStyle::SP_DockWidgetCloseButton)
      EXPECT_EQ(first.pixmap(16, 16).toImage(), base->standardIcon(icon, nullptr, &plain).pixmap(16, 16).toImage());
    else
      EXPECT_NE(inRed.pixmap(16, 16).toImage(), first.pixmap(16, 16).toImage());
  }
}

}  // namespace
}  // namespace quarrion::testing
