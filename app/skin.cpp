#include "app/skin.h"

#include "form/skin.h"
#include "form/window.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionTab>

namespace app {
namespace {

// Fusion, with tabs as high as the skin's, so the pages keep the room their frames need, and
// drop-down lists as the selectors had them.
class SkinStyle final : public QProxyStyle {
public:
    SkinStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        if (type == CT_TabBarTab && tab && !verticalTabs(tab->shape))
            size.setHeight(form::skin::kTabHeight);
        return size;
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

private:
    static bool verticalTabs(QTabBar::Shape shape)
    {
        switch (shape) {
        case QTabBar::RoundedWest:
        case QTabBar::RoundedEast:
        case QTabBar::TriangularWest:
        case QTabBar::TriangularEast:
            return true;
        default:
            return false;
        }
    }
};

// The skin's colours, for an enabled window whether active or not. A disabled control (a menu
// item that does nothing now) keeps the style's own colours, so it looks disabled as it does
// in every other program of the desktop.
QPalette skinPalette(const QStyle& style)
{
    using namespace form::skin;
    QPalette skin(toQColor(kButton), toQColor(kPage));
    skin.setColor(QPalette::Base, toQColor(kField));
    skin.setColor(QPalette::AlternateBase, toQColor(kPage));
    skin.setColor(QPalette::Text, toQColor(kText));
    skin.setColor(QPalette::WindowText, toQColor(kText));
    skin.setColor(QPalette::ButtonText, toQColor(kButtonText));
    skin.setColor(QPalette::Highlight, toQColor(kAccent));
    skin.setColor(QPalette::HighlightedText, toQColor(kOnAccent));
    skin.setColor(QPalette::Link, toQColor(form::kLinkColour));
    skin.setColor(QPalette::Mid, toQColor(kLine));

    QPalette palette = style.standardPalette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role != QPalette::NoRole) {
                const auto colorRole = static_cast<QPalette::ColorRole>(role);
                palette.setBrush(group, colorRole, skin.brush(group, colorRole));
            }
        }
    }
    return palette;
}

} // namespace

QColor toQColor(band::Colour colour)
{
    return QColor(band::redOf(colour), band::greenOf(colour), band::blueOf(colour));
}

// A palette rather than a style sheet: the style sheet engine costs a good part of the start,
// and caches a little more of every repaint until its cache is full.
void applySkin(QApplication& application)
{
    auto* style = new SkinStyle;
    application.setStyle(style);
    application.setPalette(skinPalette(*style));
}

} // namespace app
