// The window description: every control of TForm1 with its parent, place, size, text, font
// and first state, in pixels at 96 dpi. Controls are created parent first, in stacking order:
// a later sibling lies above an earlier one, so the band indicators cover the picture.

#include "app/form1.h"

#include "app/accessibility.h"

#include "band/tolerance.h"

#include <QFont>
#include <QTabWidget>

#include <cmath>

namespace app {
namespace {

constexpr const char* kCaption = "Zerelvo 4 Bant ve 5 Bant için ( -- Kelmorantiso -- ) ";
constexpr const char* kNotice = "Zerelvo, bir direncin değerinden renk bantlarını bulan ücretsiz bir\n"
                                "yardımcıdır. Program olduğu gibi sunulur; sonuçları kullanmadan\n"
                                "önce kendiniz doğrulayınız. Ücretsiz olarak kopyalanıp dağıtılabilir,\n"
                                "ancak satılamaz ve değiştirilerek başka ad altında yayılamaz.\n"
                                "Yeni sürümler ve sorularınız için aşağıdaki adresi ziyaret ediniz:";
constexpr const char* kLinkText = "zerelvo.example";
constexpr const char* kValuePrompt = "Ohm Cinsinden Değer :";
constexpr const char* kTolerancePrompt = "Tolerans (Seçiniz) :";
constexpr const char* kValuesFrame = "Değerler";
constexpr const char* kResultFrame = "Sonuç (Verilen Değere En Yakın Renkler)";
constexpr const char* kReadBackDescription = "Renklerden okunan değer";
constexpr const char* kResistorPictureName = "Direnç";
constexpr const char* kSignatureName = "İmza";

// The faces of the window description, drawn in the metric-compatible Liberation fonts so
// that no text is clipped. Asking for the face we have spares the toolkit a search for
// substitutes of a face that is not there.
QString installedFace(std::string_view face)
{
    if (face == "Arial" || face == "MS Sans Serif")
        return QStringLiteral("Liberation Sans");
    return QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size()));
}

// A font by the window description's height: negative, the height of the characters in pixels;
// positive, the height of the character cell. Arial's cell (ascent plus descent) is 1.117 em.
QFont formFont(std::string_view face, int height, bool bold = false)
{
    QFont font(installedFace(face));
    font.setPixelSize(height < 0 ? -height : static_cast<int>(std::lround(height / 1.117)));
    font.setBold(bold);
    return font;
}

QFont labelFont() { return formFont("MS Sans Serif", -11, true); }
QFont fieldFont() { return formFont("Arial", 14); }
QFont frameFont() { return formFont("Arial", 14, true); }
QFont tabFont() { return formFont("Arial", -15, true); }

template <typename Widget>
Widget* place(Widget* widget, const char* name, QRect geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

FrameBox* frame(QWidget* parent, const char* name, QRect geometry, const char* caption, QFont font,
                Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* box = place(new FrameBox(QString::fromUtf8(caption), parent), name, geometry);
    box->setFont(font);
    box->setAlignment(alignment);
    return box;
}

QImage resistorPicture()
{
    static const QImage picture = withTransparentGround(QImage(QStringLiteral(":/pictures/resistor.bmp")));
    return picture;
}

} // namespace

void TForm1::createControls()
{
    // Before the first control: a change of a control may already ask for its interface.
    installAccessibleInterfaces();
    ChangeMonitor& m = m_monitor;

    const auto label = [&](QWidget* parent, const char* name, QRect geometry, const char* text = "",
                           bool autoSize = true) {
        auto* l = place(new FormLabel(parent, m, autoSize), name, geometry);
        l->setFont(labelFont());
        l->control().setCaption(text);
        return l;
    };
    const auto valueField = [&](QWidget* parent, const char* name) {
        auto* e = place(new ValueEdit(parent, m), name, {142, 27, 155, 18});
        e->setFont(fieldFont());
        return e;
    };
    const auto selector = [&](QWidget* parent, const char* name) {
        auto* s = place(new FormSelector(parent, m, band::toleranceItems(), band::kDefaultToleranceIndex),
                        name, {142, 50, 155, 20});
        s->setFont(fieldFont());
        s->setMaxVisibleItems(8);
        return s;
    };
    const auto indicator = [&](QWidget* parent, const char* name, QRect geometry) {
        auto* p = place(new BandIndicator(parent, m), name, geometry);
        p->hide();
        return p;
    };
    const auto modelField = [&](const char* name, QRect geometry) {
        auto* e = place(new FormEdit(this, m), name, geometry);
        e->setFocusPolicy(Qt::NoFocus);
        e->hide();
        return e;
    };

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setFont(formFont("MS Sans Serif", -11));

    bsSkinPageControl1 = place(new QTabWidget(this), "bsSkinPageControl1", {0, 0, 325, 226});
    bsSkinPageControl1->setFont(tabFont());
    bsSkinTabSheet1 = new QWidget;
    bsSkinTabSheet2 = new QWidget;
    bsSkinTabSheet3 = new QWidget;
    bsSkinTabSheet1->setObjectName(QStringLiteral("bsSkinTabSheet1"));
    bsSkinTabSheet2->setObjectName(QStringLiteral("bsSkinTabSheet2"));
    bsSkinTabSheet3->setObjectName(QStringLiteral("bsSkinTabSheet3"));
    bsSkinPageControl1->addTab(bsSkinTabSheet1, QStringLiteral("4 Renk"));
    bsSkinPageControl1->addTab(bsSkinTabSheet2, QStringLiteral("5 Renk"));
    bsSkinPageControl1->addTab(bsSkinTabSheet3, QStringLiteral("Hakkında"));

    // Four-band page.
    bsSkinGroupBox1 = frame(bsSkinTabSheet1, "bsSkinGroupBox1", {6, 8, 310, 187}, kValuesFrame, frameFont());
    bsSkinStdLabel1 = label(bsSkinGroupBox1, "bsSkinStdLabel1", {8, 28, 131, 13}, kValuePrompt);
    bsSkinStdLabel2 = label(bsSkinGroupBox1, "bsSkinStdLabel2", {8, 52, 111, 13}, kTolerancePrompt);
    Edit1 = valueField(bsSkinGroupBox1, "Edit1");
    ComboBox1 = selector(bsSkinGroupBox1, "ComboBox1");
    bsSkinGroupBox2 = frame(bsSkinGroupBox1, "bsSkinGroupBox2", {5, 73, 300, 106}, kResultFrame, frameFont());
    Image2 = place(new PictureView(bsSkinGroupBox2, resistorPicture(), PictureView::Fit::Stretch), "Image2",
                   {147, 27, 145, 73});
    ohhm = label(bsSkinGroupBox2, "ohhm", {159, 80, 123, 13}, "", false);
    ohhm->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    bsSkinStdLabel3 =
        label(bsSkinGroupBox2, "bsSkinStdLabel3", {7, 40, 50, 52}, "1.Renk :\n2.Renk :\n3.Renk :\n4.Renk :");
    renk1 = label(bsSkinGroupBox2, "renk1", {60, 40, 5, 13});
    renk2 = label(bsSkinGroupBox2, "renk2", {60, 52, 5, 13});
    renk3 = label(bsSkinGroupBox2, "renk3", {60, 65, 5, 13});
    renk4 = label(bsSkinGroupBox2, "renk4", {60, 79, 5, 13});
    Panel4 = indicator(bsSkinGroupBox2, "Panel4", {247, 45, 8, 32});
    Panel3 = indicator(bsSkinGroupBox2, "Panel3", {216, 48, 7, 26});
    Panel2 = indicator(bsSkinGroupBox2, "Panel2", {206, 48, 7, 26});
    Panel1 = indicator(bsSkinGroupBox2, "Panel1", {188, 45, 7, 32});

    // Five-band page.
    bsSkinGroupBox4 = frame(bsSkinTabSheet2, "bsSkinGroupBox4", {6, 8, 310, 187}, kValuesFrame, frameFont());
    bsSkinStdLabel4 = label(bsSkinGroupBox4, "bsSkinStdLabel4", {8, 28, 131, 13}, kValuePrompt);
    bsSkinStdLabel5 = label(bsSkinGroupBox4, "bsSkinStdLabel5", {8, 52, 111, 13}, kTolerancePrompt);
    ohm2 = valueField(bsSkinGroupBox4, "ohm2");
    Combobox2 = selector(bsSkinGroupBox4, "Combobox2");
    bsSkinGroupBox5 = frame(bsSkinGroupBox4, "bsSkinGroupBox5", {5, 73, 300, 106}, kResultFrame, frameFont());
    bsSkinStdLabel7 = label(bsSkinGroupBox5, "bsSkinStdLabel7", {6, 32, 50, 65},
                            "1.Renk :\n2.Renk :\n3.Renk :\n4.Renk :\n5.Renk :");
    label9 = label(bsSkinGroupBox5, "label9", {59, 32, 5, 13});
    label10 = label(bsSkinGroupBox5, "label10", {59, 44, 5, 13});
    label11 = label(bsSkinGroupBox5, "label11", {59, 57, 5, 13});
    label12 = label(bsSkinGroupBox5, "label12", {59, 71, 5, 13});
    label14 = label(bsSkinGroupBox5, "label14", {59, 84, 5, 13});
    Image1 = place(new PictureView(bsSkinGroupBox5, resistorPicture(), PictureView::Fit::Stretch), "Image1",
                   {147, 27, 145, 73});
    label13 = label(bsSkinGroupBox5, "label13", {161, 82, 121, 13}, "", false);
    label13->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel9 = indicator(bsSkinGroupBox5, "Panel9", {247, 45, 7, 32});
    Panel8 = indicator(bsSkinGroupBox5, "Panel8", {227, 48, 7, 26});
    Panel7 = indicator(bsSkinGroupBox5, "Panel7", {216, 48, 7, 26});
    Panel6 = indicator(bsSkinGroupBox5, "Panel6", {206, 48, 7, 26});
    Panel5 = indicator(bsSkinGroupBox5, "Panel5", {190, 45, 7, 32});

    // About page.
    Label15 = place(new QLabel(QString::fromUtf8(kNotice), bsSkinTabSheet3), "Label15", {9, 16, 307, 65});
    Label15->setTextFormat(Qt::PlainText);
    Label15->setFont(formFont("MS Sans Serif", -8));
    Label15->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label16 = place(new LinkLabel(bsSkinTabSheet3), "Label16", {81, 117, 157, 16});
    Label16->setText(QString::fromUtf8(kLinkText));
    QFont linkFont = formFont("MS Sans Serif", -13, true);
    linkFont.setUnderline(true);
    Label16->setFont(linkFont);
    QPalette linkPalette = Label16->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    Label16->setPalette(linkPalette);
    Label16->setAlignment(Qt::AlignCenter);
    {
        // The link keeps its centre as it follows its text's width.
        const int width = Label16->sizeHint().width();
        Label16->setGeometry(81 + (157 - width) / 2, 117, width, 16);
    }
    Image3 = place(new PictureView(bsSkinTabSheet3,
                                   withTransparentGround(QImage(QStringLiteral(":/pictures/signature.bmp"))),
                                   PictureView::Fit::Unscaled),
                   "Image3", {130, 153, 185, 33});
    Label1 = place(new FormLabel(bsSkinTabSheet3, m, false), "Label1", {9, 95, 302, 18});
    Label1->control().setCaption("Label1"); // replaced by the credit line as the window is first shown
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(tabFont()); // the page control's font
    bsSkinGroupBox3 = frame(bsSkinTabSheet3, "bsSkinGroupBox3", {7, 140, 118, 58}, "Bilgisayarın Adı",
                            formFont("Arial", 14), Qt::AlignHCenter);
    Label17 = label(bsSkinGroupBox3, "Label17", {1, 23, 116, 34}, "", false);
    Label17->setAlignment(Qt::AlignCenter);

    // Model fields, outside the client area.
    bant1 = modelField("bant1", {384, 520, 25, 21});
    bant2 = modelField("bant2", {416, 520, 25, 21});
    bant3 = modelField("bant3", {464, 520, 145, 21});
    Edit3 = modelField("Edit3", {488, 544, 25, 21});
    Edit4 = modelField("Edit4", {520, 544, 25, 21});
    Edit5 = modelField("Edit5", {552, 544, 25, 21});
    Edit6 = modelField("Edit6", {584, 544, 137, 21});

    // The polling timers sleep while nothing changes; the marquee keeps its beat.
    Timer1 = new MessageTimer(1, &m, this);
    Timer2 = new MessageTimer(1, &m, this);
    Timer3 = new MessageTimer(500, nullptr, this);
    Timer4 = new MessageTimer(1, &m, this);
    for (auto [timer, name] :
         {std::pair{Timer1, "Timer1"}, {Timer2, "Timer2"}, {Timer3, "Timer3"}, {Timer4, "Timer4"}})
        timer->setObjectName(QString::fromLatin1(name));

    // What assistive technology reads: the prompts name their fields, labels are named by
    // their text alone and say in the description what they show, the indicators which band
    // they are. The window holds its caption as its name while the title bar scrolls.
    setAccessibleName(QString::fromUtf8(kCaption));
    for (auto [prompt, field] : {std::pair<QLabel*, QWidget*>{bsSkinStdLabel1, Edit1},
                                 {bsSkinStdLabel2, ComboBox1},
                                 {bsSkinStdLabel4, ohm2},
                                 {bsSkinStdLabel5, Combobox2}})
        prompt->setBuddy(field);
    const auto describeBands = [](std::initializer_list<std::pair<QWidget*, QWidget*>> bands) {
        int band = 1;
        for (auto [name, panel] : bands) {
            name->setAccessibleDescription(QStringLiteral("%1.Renk").arg(band));
            panel->setAccessibleDescription(QStringLiteral("%1. bant").arg(band));
            ++band;
        }
    };
    describeBands({{renk1, Panel1}, {renk2, Panel2}, {renk3, Panel3}, {renk4, Panel4}});
    describeBands(
        {{label9, Panel5}, {label10, Panel6}, {label11, Panel7}, {label12, Panel8}, {label14, Panel9}});
    for (QLabel* readBack : {ohhm, label13})
        readBack->setAccessibleDescription(QString::fromUtf8(kReadBackDescription));
    for (PictureView* picture : {Image1, Image2})
        picture->setAccessibleName(QString::fromUtf8(kResistorPictureName));
    Image3->setAccessibleName(QString::fromUtf8(kSignatureName));

    bsSkinPageControl1->setCurrentIndex(0);
    // A fixed dialog frame: minimise and close, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(325, 226);
    setWindowIconText(QString::fromUtf8(kApplicationTitle));
}

} // namespace app
