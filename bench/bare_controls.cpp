// The fair floor of zerelvo on Linux: a bare Qt 6 window of Zerelvo's size with the controls
// Zerelvo cannot do without, made in the toolkit's plainest way: the same three tab pages, and
// on each band page an edit, a drop-down list of the nine tolerances, ten labels and the
// resistor's picture, in the toolkit's default font. bench/whole_program.sh runs it beside
// zerelvo and the bare window (bare_window.cpp); what zerelvo costs beyond it is the program's
// own. With --fonts, the same controls take the faces zerelvo's window gives them (the window's,
// the labels', the fields' and the tabs', form/window.h): what is left above that floor is
// neither the controls nor the faces a first frame has to load.

#include "form/window.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace {

// A face of the window's description, as zerelvo's own controls make it (app/fonts.cpp).
QFont face(const form::Font& font)
{
    QFont qt(QStringLiteral("Liberation Sans"));
    qt.setStyleHint(QFont::SansSerif);
    qt.setPixelSize(form::characterPixels(font));
    qt.setBold(font.bold);
    return qt;
}

bool withFonts = false;

template <typename Control>
Control* made(Control* control, const form::Font& font)
{
    if (withFonts)
        control->setFont(face(font));
    return control;
}

// A band page's controls at about their places in zerelvo's window.
void fillBandPage(QWidget& page, int bands)
{
    made(new QLabel(QStringLiteral("Ohm Cinsinden Değer :"), &page), form::kLabelFont)
        ->setGeometry(14, 36, 131, 13);
    made(new QLabel(QStringLiteral("Tolerans (Seçiniz) :"), &page), form::kLabelFont)
        ->setGeometry(14, 60, 111, 13);
    made(new QLineEdit(&page), form::kFieldFont)->setGeometry(148, 35, 155, 18);
    auto* list = made(new QComboBox(&page), form::kFieldFont);
    list->addItems({QStringLiteral("A = ± % 0,05 Tolerans"), QStringLiteral("B = ± % 0,1 Tolerans"),
                    QStringLiteral("C = ± % 0,25 Tolerans"), QStringLiteral("D = ± % 0,5  Tolerans"),
                    QStringLiteral("F = ± % 1  Tolerans"), QStringLiteral("G = ± % 2  Tolerans"),
                    QStringLiteral("J = ± % 5  Tolerans"), QStringLiteral("K = ± % 10 Tolerans"),
                    QStringLiteral("M = ± % 20 Tolerans")});
    list->setCurrentIndex(6);
    list->setGeometry(148, 58, 155, 20);
    auto* picture = new QLabel(&page);
    picture->setPixmap(QPixmap(QStringLiteral(":/pictures/resistor.bmp")));
    picture->setScaledContents(true);
    picture->setGeometry(158, 108, 145, 73);
    // Ten labels in all: the two prompts, seven for the bands and the read-back.
    for (int i = 0; i < 7; ++i) {
        const QString text = i < bands ? QStringLiteral("%1.Renk : Kahverengi").arg(i + 1) : QString();
        made(new QLabel(text, &page), form::kLabelFont)->setGeometry(18, 108 + 13 * i, 130, 13);
    }
    made(new QLabel(QStringLiteral("4700 ohm"), &page), form::kLabelFont)->setGeometry(170, 188, 123, 13);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    withFonts = application.arguments().contains(QStringLiteral("--fonts"));
    QWidget window;
    made(&window, form::kWindowFont);
    window.setWindowTitle(QStringLiteral("Bare window with controls "));
    window.setFixedSize(325, 226);
    auto* tabs = new QTabWidget(&window);
    tabs->setGeometry(0, 0, 325, 226);
    if (withFonts)
        tabs->tabBar()->setFont(face(form::kTabFont));
    for (const int bands : {4, 5}) {
        auto* page = new QWidget;
        fillBandPage(*page, bands);
        tabs->addTab(page, QStringLiteral("%1 Renk").arg(bands));
    }
    tabs->addTab(new QWidget, QStringLiteral("Hakkında"));
    window.show();
    return application.exec();
}
