// The reading window in Qt: its controls from the description, the proposals' rows as a
// screen reader gets them, "Kullan" and Enter, "İptal" and Escape, a proposal no page can
// show, a photo with no resistor and a file that is no photo.

#include "app/accessibility.h"
#include "app/form1.h"
#include "app/reading_window.h"
#include "band/tolerance.h"
#include "form/reading_window.h"
#include "resources/tools/resistor_photo.h"

#include <QAccessible>
#include <QClipboard>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

// A drawn beige resistor on a light ground, brown, black, red, gold: 1000 ohm.
QImage drawnPhoto()
{
    pictures::PhotoScene scene;
    scene.bands = {1, 0, 2, pictures::kGold};
    const std::vector<std::uint8_t> pixels = pictures::drawPhoto(scene);
    return QImage(pixels.data(), scene.width, scene.height, 4 * scene.width, QImage::Format_RGBA8888).copy();
}

// A reading of one proposal of these colours, sure of each, as the reader gives it.
vision::Reading readingOf(std::vector<const char*> names, band::Decimal value, const char* tolerance)
{
    vision::Proposal proposal;
    proposal.bandCount = static_cast<int>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        vision::BandReading band;
        band.colour = band::entryByName(names[i]);
        band.score = 1;
        band.place = {{40.0 + 20 * static_cast<double>(i), 50}, {50.0 + 20 * static_cast<double>(i), 50}, 20};
        proposal.bands.push_back(band);
    }
    proposal.value = value;
    proposal.tolerance = band::toleranceOf(*band::entryByName(tolerance));
    proposal.score = 0.9;
    vision::Reading reading;
    reading.proposals.push_back(proposal);
    reading.body = vision::Body{{30, 50}, {150, 50}, 20};
    return reading;
}

template <typename Widget>
Widget* part(const QWidget& window, std::string_view name)
{
    auto* found =
        window.findChild<Widget*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    if (!found)
        qFatal("no %s in the reading window", std::string(name).c_str());
    return found;
}

// The window over a parent, open as the program opens it, and what Kullan handed on.
struct Opened {
    QWidget parent;
    std::vector<form::ProposalUse> used;
    app::ReadingWindow* window = nullptr;

    explicit Opened(std::optional<QImage> photo)
    {
        parent.resize(300, 200);
        parent.show();
        window = app::openReading(parent, std::move(photo),
                                  [this](const form::ProposalUse& use) { used.push_back(use); });
    }
    Opened(QImage photo, vision::Reading reading)
    {
        parent.show();
        window = new app::ReadingWindow(
            std::move(photo), std::move(reading),
            [this](const form::ProposalUse& use) { used.push_back(use); }, &parent);
        window->open();
    }
    QListWidget* list() const { return part<QListWidget>(*window, form::kProposals); }
    QPushButton* use() const { return part<QPushButton>(*window, form::kUse); }
    QString line() const { return part<QLabel>(*window, form::kReadingLine)->text(); }
    QString hint() const { return part<QLabel>(*window, form::kReadingHint)->text(); }
};

QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The reading window open over the main window; nullptr when none is.
app::ReadingWindow* readingOver(const app::TForm1& form)
{
    for (auto* window : form.findChildren<app::ReadingWindow*>())
        if (window->isVisible())
            return window;
    return nullptr;
}

// The window shown, with its four-band page in front and its value field focused.
struct MainWindow {
    app::TForm1 form;
    MainWindow()
    {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("the window was never exposed");
        form.activateWindow();
        form.Edit1->setFocus();
    }
};

} // namespace

class ReadingWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::installAccessibleInterfaces(); }

    void itsControlsStandWhereTheDescriptionPutsThem()
    {
        Opened opened{drawnPhoto()};
        QCOMPARE(opened.window->windowTitle(), qt(form::kReadingTitle));
        QCOMPARE(opened.window->size(), QSize(form::kReadingWidth, form::kReadingHeight));
        QCOMPARE(opened.window->windowModality(), Qt::WindowModal);
        for (const form::ReadingEntry& c : form::readingControls()) {
            auto* widget = opened.window->findChild<QWidget*>(qt(c.name));
            if (c.browserOnly) {
                QVERIFY2(!widget, c.name.data());
                continue;
            }
            QVERIFY2(widget, c.name.data());
            QCOMPARE(widget->geometry(), QRect(c.rect.left, c.rect.top, c.rect.width, c.rect.height));
        }
        // The list has the focus; Tab goes on to Kullan, İptal, and round.
        QTRY_COMPARE(QApplication::focusWidget(), opened.list());
        for (QWidget* next : {static_cast<QWidget*>(opened.use()),
                              static_cast<QWidget*>(part<QPushButton>(*opened.window, form::kCancel)),
                              static_cast<QWidget*>(opened.list())}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void theRowsReadAsBandsValueAndHowSure()
    {
        Opened opened{drawnPhoto()};
        const form::ReadingView& view = opened.window->view();
        QVERIFY(!view.proposals.empty());
        QCOMPARE(view.proposals.front().names, std::string("Kahverengi, Siyah, Kırmızı, Altın"));
        QCOMPARE(opened.list()->count(), static_cast<int>(view.proposals.size()));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(opened.list());
        QVERIFY(list);
        // The list is named by its prompt.
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Öneriler :"));
        for (int row = 0; row < opened.list()->count(); ++row) {
            const form::ProposalView& proposal = view.proposals[static_cast<std::size_t>(row)];
            QListWidgetItem* item = opened.list()->item(row);
            QCOMPARE(item->data(Qt::AccessibleTextRole).toString(), qt(proposal.spoken));
            QCOMPARE(item->data(Qt::AccessibleDescriptionRole).toString(), qt(proposal.whyNot));
        }
        QCOMPARE(opened.list()->item(0)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Kahverengi, Siyah, Kırmızı, Altın: 1000 ohm, ± % 5, E24, emin"));
        QAccessibleInterface* photo =
            QAccessible::queryAccessibleInterface(part<app::PhotoView>(*opened.window, form::kPhoto));
        QCOMPARE(photo->role(), QAccessible::Graphic);
        QCOMPARE(photo->text(QAccessible::Name), QStringLiteral("Fotoğraf"));
    }

    void enterUsesTheChosenProposal()
    {
        Opened opened{drawnPhoto()};
        QTRY_COMPARE(QApplication::focusWidget(), opened.list());
        QVERIFY(opened.use()->isEnabled());
        QVERIFY(opened.line().isEmpty());
        QTest::keyClick(opened.list(), Qt::Key_Return);
        QCOMPARE(opened.used.size(), std::size_t{1});
        QCOMPARE(opened.used.front(), *opened.window->view().proposals.front().use);
        QCOMPARE(opened.used.front().value, std::string("1000"));
        QVERIFY(!opened.window->isVisible());
    }

    void anotherRowChosenIsTheOneUsed()
    {
        Opened opened{drawnPhoto()};
        QVERIFY(opened.list()->count() >= 2);
        QTest::keyClick(opened.list(), Qt::Key_Down);
        QCOMPARE(opened.list()->currentRow(), 1);
        QTest::mouseClick(opened.use(), Qt::LeftButton);
        QCOMPARE(opened.used.size(), std::size_t{1});
        QCOMPARE(opened.used.front(), *opened.window->view().proposals[1].use);
    }

    void escapeAndCancelChangeNothing()
    {
        {
            Opened opened{drawnPhoto()};
            QTest::keyClick(opened.list(), Qt::Key_Escape);
            QVERIFY(!opened.window->isVisible());
            QVERIFY(opened.used.empty());
        }
        Opened opened{drawnPhoto()};
        QTest::mouseClick(part<QPushButton>(*opened.window, form::kCancel), Qt::LeftButton);
        QVERIFY(!opened.window->isVisible());
        QVERIFY(opened.used.empty());
    }

    void aProposalNoPageCanShowSaysWhyAndCannotBeUsed()
    {
        // 1,5 ohm: brown, green, gold, gold.
        Opened opened{drawnPhoto(), readingOf({"Kahverengi", "Yeşil", "Altın", "Altın"}, {15, -1}, "Altın")};
        const form::ProposalView& proposal = opened.window->view().proposals.front();
        QVERIFY(!proposal.use);
        QCOMPARE(opened.line(), qt(proposal.whyNot));
        QVERIFY(!opened.use()->isEnabled());
        QCOMPARE(opened.list()->item(0)->data(Qt::AccessibleDescriptionRole).toString(), qt(proposal.whyNot));
        QTest::keyClick(opened.list(), Qt::Key_Return);
        QTest::mouseDClick(opened.list()->viewport(), Qt::LeftButton, {},
                           opened.list()->visualItemRect(opened.list()->item(0)).center());
        QVERIFY(opened.used.empty());
        QVERIFY(opened.window->isVisible());
    }

    void aPhotoOfNoResistorSaysSoWithAHint()
    {
        QImage ground(320, 200, QImage::Format_RGBA8888);
        ground.fill(QColor(235, 235, 232));
        Opened opened{ground};
        QCOMPARE(opened.list()->count(), 0);
        QCOMPARE(opened.line(), QStringLiteral("Fotoğrafta direnç bulunamadı."));
        QVERIFY(!opened.hint().isEmpty());
        QCOMPARE(opened.window->accessibleDescription(), opened.line() + u' ' + opened.hint());
        QVERIFY(!opened.use()->isEnabled());
        QTRY_COMPARE(QApplication::focusWidget(), part<QPushButton>(*opened.window, form::kCancel));
    }

    // The ways to the reading window from the main window: an image on the clipboard pasted
    // with Shift+Insert or the value field's menu, Ctrl+V away from the field (which swallows
    // it, as it swallows every Ctrl letter), a photo's file dropped on the field; text on the
    // clipboard beside a picture of it is pasted as text.
    void theWaysToIt()
    {
        MainWindow main;
        app::TForm1& form = main.form;
        QApplication::clipboard()->setImage(drawnPhoto());
        QVERIFY(form.Edit1->editState().clipboardPhoto);
        QTest::keyClick(form.Edit1, Qt::Key_Insert, Qt::ShiftModifier);
        app::ReadingWindow* reading = readingOver(form);
        QVERIFY(reading);
        QCOMPARE(reading->view().proposals.front().names, std::string("Kahverengi, Siyah, Kırmızı, Altın"));
        QTest::keyClick(reading->findChild<QListWidget*>(), Qt::Key_Return);
        QVERIFY(!readingOver(form));
        QCOMPARE(form.Edit1->text(), QStringLiteral("1000"));
        QCOMPARE(form.renk3->text(), QStringLiteral("Kırmızı"));
        // One undo step, as a band chosen from its menu: Alt+Backspace gives back the empty
        // field, and again the proposal's value.
        QTest::keyClick(form.Edit1, Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(form.Edit1->text(), QString());
        QTest::keyClick(form.Edit1, Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(form.Edit1->text(), QStringLiteral("1000"));

        QTest::keyClick(form.Edit1, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(!readingOver(form));
        QTest::keyClick(form.bsSkinPageControl1->tabBar(), Qt::Key_V, Qt::ControlModifier);
        reading = readingOver(form);
        QVERIFY(reading);
        QTest::keyClick(reading->findChild<QListWidget*>(), Qt::Key_Escape);
        QVERIFY(!readingOver(form));

        form.Edit1->command(form::EditCommand::Paste);
        reading = readingOver(form);
        QVERIFY(reading);
        reading->reject();

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("direnç.png"));
        QVERIFY(drawnPhoto().save(path));
        QMimeData file;
        file.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = form.Edit1->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &file, Qt::LeftButton, {});
        QApplication::sendEvent(form.Edit1, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &file, Qt::LeftButton, {});
        QApplication::sendEvent(form.Edit1, &drop);
        reading = readingOver(form);
        QVERIFY(reading);
        QCOMPARE(reading->view().proposals.front().names, std::string("Kahverengi, Siyah, Kırmızı, Altın"));
        reading->reject();
        QCOMPARE(form.Edit1->text(), QStringLiteral("1000"));

        auto* cells = new QMimeData;
        cells->setImageData(drawnPhoto());
        cells->setText(QStringLiteral("47"));
        QApplication::clipboard()->setMimeData(cells);
        QVERIFY(!form.Edit1->editState().clipboardPhoto);
        form.Edit1->selectAll();
        QTest::keyClick(form.Edit1, Qt::Key_Insert, Qt::ShiftModifier);
        QVERIFY(!readingOver(form));
        QCOMPARE(form.Edit1->text(), QStringLiteral("47"));
    }

    // The body found and the chosen proposal's bands are marked where the reader found them on
    // the photo, however large it is: the photo's place is 200 by 152, here filled by a photo
    // of that size and by one eight times as large, the reading given in its pixels.
    void theMarksStandOverWhatWasFound_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("as large as its place") << 1;
        QTest::newRow("eight times as large") << 8;
    }
    void theMarksStandOverWhatWasFound()
    {
        QFETCH(int, scale);
        const form::Rect& place = form::findReading(form::kPhoto)->rect;
        QImage photo(place.width * scale, place.height * scale, QImage::Format_RGBA8888);
        photo.fill(QColor(0, 160, 0));
        vision::Reading reading = readingOf({"Kahverengi", "Siyah", "Kırmızı", "Altın"}, {10, 2}, "Altın");
        const auto scaled = [scale](vision::Point p) { return vision::Point{p.x * scale, p.y * scale}; };
        reading.body = vision::Body{scaled({30, 76}), scaled({170, 76}), 30.0 * scale};
        for (vision::BandReading& band : reading.proposals.front().bands)
            band.place = {scaled(band.place.from), scaled(band.place.to), band.place.halfWidth * scale};
        Opened opened{photo, reading};
        const QImage drawn = part<app::PhotoView>(*opened.window, form::kPhoto)->grab().toImage();
        const auto green = [&](int x, int y) { return drawn.pixelColor(x, y) == QColor(0, 160, 0); };
        // The body's long edges (y 46 and 106) and its ends (x 30 and 170); inside it, away from
        // the bands, and outside it, the photo.
        QVERIFY(!green(100, 46) && !green(100, 106) && !green(30, 60) && !green(170, 90));
        QVERIFY(green(100, 76) && green(100, 20) && green(10, 76));
        // The first band: from x 40 to 50, 20 either side of the axis at y 50.
        QVERIFY(!green(45, 30) && !green(40, 50) && !green(50, 50));
        QVERIFY(green(45, 50));
    }

    void aFileThatIsNoPhotoSaysSo()
    {
        Opened opened{std::nullopt};
        QCOMPARE(opened.list()->count(), 0);
        QCOMPARE(opened.line(), qt(form::kUnreadableLine));
        QVERIFY(opened.hint().isEmpty());
        QCOMPARE(opened.window->accessibleDescription(), opened.line());
        QVERIFY(!opened.use()->isEnabled());
    }
};

QTEST_MAIN(ReadingWindowTest)
#include "reading_window_test.moc"
