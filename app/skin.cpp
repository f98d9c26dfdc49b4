#include "app/skin.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>

namespace app {
namespace {

// Fusion, with tabs as low as the window description's 20 pixels, so the pages keep the room
// their frames need, and drop-down lists as the selectors had them.
class SkinStyle final : public QProxyStyle {
public:
    SkinStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TabBarTabVSpace)
            return 4;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // A tolerance list drops down below its selector with eight rows in view, rather than
    // opening as a menu over it with all rows.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

// A palette rather than a style sheet: the style sheet engine costs a good part of the start,
// and caches a little more of every repaint until its cache is full.
void applySkin(QApplication& application)
{
    application.setStyle(new SkinStyle);

    const QColor page(0xf4, 0xf7, 0xfa);
    const QColor button(0xe4, 0xea, 0xf0);
    const QColor accent(0x2b, 0x65, 0x93);
    QPalette palette(button, page);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, page);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, QColor(0x1f, 0x3b, 0x57));
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, Qt::blue);
    palette.setColor(QPalette::Mid, QColor(0xae, 0xbc, 0xcb));
    application.setPalette(palette);
}

} // namespace app
