// Photos as the desktop hands them over: a file decoded and turned as its EXIF orientation
// says, what a drop or the clipboard offers and whether it is a photo, and its pixels for the
// reader.

#include "app/photo.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// Both colours are opaque and share the green value 0x14; they differ by 200 in red and in blue
// (0xdc against 0x14), so a pixel cannot pass for both.
constexpr QRgb kRed = 0xffdc1414;
constexpr QRgb kBlue = 0xff1414dc;

// 32 by 16 pixels, the left half red, the right half blue.
QImage halves()
{
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(kBlue);
    // Columns 0 to 15 turn red over the blue fill, which puts the seam between x = 15 and x = 16.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() / 2; ++x)
            image.setPixel(x, y, kRed);
    return image;
}

// The JPEG of the image with an EXIF block that gives its orientation (1 to 8), right after
// the start of the image, as a camera writes it.
QByteArray jpegTurned(const QImage& image, int orientation)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    // APP1: "Exif", a big-endian TIFF header, one directory of one entry (0x0112, a SHORT).
    const char exif[] = {'\xff', '\xe1', 0, 34, 'E', 'x', 'i', 'f', 0, 0,
                         'M',    'M',    0, 42, 0,   0,   0,   8,   0, 1,
                         '\x01', '\x12', 0, 3,  0,   0,   0,   1,   0, static_cast<char>(orientation),
                         0,      0,      0, 0,  0,   0};
    // Offset 2 lies just behind the two-byte start-of-image marker FF D8. The size is passed
    // because the block holds zero bytes.
    jpeg.insert(2, exif, sizeof exif);
    return jpeg;
}

// JPEG is lossy, so a decoded pixel only comes close to the colour saved. Each channel may be off
// by up to 39; red and blue stay 200 apart, far beyond that. Alpha is not compared.
bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 &&
           std::abs(qBlue(a) - qBlue(b)) < 40;
}

// A drop's or the clipboard's offer: an image, text, and files' addresses.
struct Offer {
    bool image = false;
    // Null, not merely empty, stands for an offer without text: offered() tests isNull().
    QString text = {};
    QStringList urls = {};
};

// Builds the clipboard's form of an Offer, setting only the parts it names. The caller owns the
// result; in *offered(...) the temporary lives until the end of the full expression, so through
// the call that reads it.
std::unique_ptr<QMimeData> offered(const Offer& offer)
{
    auto data = std::make_unique<QMimeData>();
    if (offer.image)
        data->setImageData(halves());
    if (!offer.text.isNull())
        data->setText(offer.text);
    QList<QUrl> urls;
    for (const QString& url : offer.urls)
        urls.append(QUrl(url));
    if (!urls.isEmpty())
        data->setUrls(urls);
    return data;
}

} // namespace

// Lets QTest carry an Offer through a data column and QFETCH. The macro has to stand at global
// scope, after the type is complete.
Q_DECLARE_METATYPE(Offer)

class PhotoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodedAsItsOrientationTurnsIt_data()
    {
        // A quarter turn swaps the sides, 32 by 16 becoming 16 by 32. For orientation 6 the stored
        // left half ends on top, so red is looked for at (8, 4) and blue at (8, 28). The points
        // keep about 12 pixels from the seam, away from any blur of the compression.
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        // Where the red half stands once turned: a pixel inside it, and one inside the blue.
        QTest::addColumn<QPoint>("red");
        QTest::addColumn<QPoint>("blue");
        QTest::newRow("1, as stored") << 1 << QSize(32, 16) << QPoint(4, 8) << QPoint(28, 8);
        QTest::newRow("3, upside down") << 3 << QSize(32, 16) << QPoint(28, 8) << QPoint(4, 8);
        QTest::newRow("6, a quarter clockwise") << 6 << QSize(16, 32) << QPoint(8, 4) << QPoint(8, 28);
        QTest::newRow("8, a quarter anticlockwise") << 8 << QSize(16, 32) << QPoint(8, 28) << QPoint(8, 4);
    }
    void decodedAsItsOrientationTurnsIt()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        QFETCH(QPoint, red);
        QFETCH(QPoint, blue);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("turned.jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(jpegTurned(halves(), orientation));
        // Closing writes out what is still buffered, so the decoder finds the whole file.
        file.close();

        const std::optional<QImage> photo = app::decodePhoto(path);
        // QVERIFY returns from the test on failure, so the lines below never dereference an empty
        // optional.
        QVERIFY(photo);
        QCOMPARE(photo->format(), QImage::Format_RGBA8888);
        QCOMPARE(photo->size(), size);
        QVERIFY2(near(photo->pixel(red), kRed), qPrintable(QString::number(photo->pixel(red), 16)));
        QVERIFY2(near(photo->pixel(blue), kBlue), qPrintable(QString::number(photo->pixel(blue), 16)));
    }

    void aFileThatIsNoPhotoIsNothing()
    {
        QTemporaryDir folder;
        // The suffix claims a picture but the content is text: decoding must fail on the content,
        // and on a path that does not exist, with an empty result in both cases.
        const QString path = folder.filePath(QStringLiteral("text.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no photo\n");
        file.close();
        QVERIFY(!app::decodePhoto(path));
        QVERIFY(!app::decodePhoto(folder.filePath(QStringLiteral("missing.png"))));
    }

    void thePixelsAreTheImagesRows()
    {
        const QImage image = halves().convertToFormat(QImage::Format_RGBA8888);
        // The result points into the image's own rows without copying them, as the address
        // comparison below checks, so the image has to outlive it.
        const vision::Image pixels = app::pixelsOf(image);
        QCOMPARE(pixels.width, 32);
        QCOMPARE(pixels.height, 16);
        QCOMPARE(pixels.stride, image.bytesPerLine());
        QCOMPARE(static_cast<const void*>(pixels.pixels), static_cast<const void*>(image.constBits()));
        // Red first: the first pixel's bytes are red, green, blue, alpha.
        QCOMPARE(pixels.pixels[0], std::uint8_t{0xdc});
        QCOMPARE(pixels.pixels[2], std::uint8_t{0x14});
    }

    void whetherAnOfferIsAPhoto_data()
    {
        QTest::addColumn<Offer>("offer");
        QTest::addColumn<bool>("photo");
        // The test creates none of these files; the expected answers rest on the addresses and the
        // text alone.
        const QString png = QStringLiteral("/tmp/direnç.png");
        const QString address = QUrl::fromLocalFile(png).toString();
        QTest::newRow("nothing") << Offer{} << false;
        QTest::newRow("an image") << Offer{.image = true} << true;
        QTest::newRow("text") << Offer{.text = QStringLiteral("4700")} << false;
        // A spreadsheet's cells come as their text and a picture of them.
        QTest::newRow("an image with text") << Offer{.image = true, .text = QStringLiteral("4700")} << false;
        QTest::newRow("a PNG file") << Offer{.urls = {address}} << true;
        QTest::newRow("a JPEG file, its suffix in capitals")
            << Offer{.urls = {QStringLiteral("file:///tmp/R1.JPG")}} << true;
        QTest::newRow("a .jpeg file") << Offer{.urls = {QStringLiteral("file:///tmp/r.jpeg")}} << true;
        QTest::newRow("a GIF file") << Offer{.urls = {QStringLiteral("file:///tmp/r.gif")}} << false;
        // The name is "png" itself, with no dot before it, so it has no suffix.
        QTest::newRow("a file of no suffix") << Offer{.urls = {QStringLiteral("file:///tmp/png")}} << false;
        // Either address alone would count as a photo; two together do not.
        QTest::newRow("two photos' files")
            << Offer{.urls = {address, QStringLiteral("file:///tmp/b.png")}} << false;
        QTest::newRow("a photo on the web")
            << Offer{.urls = {QStringLiteral("https://example.invalid/r.png")}} << false;
        // A file manager gives a file's name or address as its text.
        QTest::newRow("a file with its name as text") << Offer{.text = png, .urls = {address}} << true;
        QTest::newRow("a file with its address as text") << Offer{.text = address, .urls = {address}} << true;
        QTest::newRow("a file with other text")
            << Offer{.text = QStringLiteral("4700"), .urls = {address}} << false;
    }
    void whetherAnOfferIsAPhoto()
    {
        QFETCH(Offer, offer);
        QFETCH(bool, photo);
        QCOMPARE(app::offersPhoto(*offered(offer)), photo);
    }

    void thePhotoOffered()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("fotoğraf.png"));
        // PNG is lossless, so the colours read back below are compared exactly, not with near().
        QVERIFY(halves().save(path));
        const std::optional<QImage> fromFile =
            app::photoOf(*offered(Offer{.urls = {QUrl::fromLocalFile(path).toString()}}));
        QVERIFY(fromFile);
        QCOMPARE(fromFile->format(), QImage::Format_RGBA8888);
        QCOMPARE(fromFile->pixel(4, 8), kRed);

        const std::optional<QImage> image = app::photoOf(*offered(Offer{.image = true}));
        QVERIFY(image);
        QCOMPARE(image->format(), QImage::Format_RGBA8888);
        QCOMPARE(image->pixel(28, 8), kBlue);

        QVERIFY(!app::photoOf(*offered(Offer{.text = QStringLiteral("4700")})));
        QVERIFY(!app::photoOf(*offered(Offer{.image = true, .text = QStringLiteral("4700")})));
        // An address ending in .png is enough for offersPhoto(), but photoOf() also decodes the
        // file, so it can still come back empty.
        const QString text = folder.filePath(QStringLiteral("text.png"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no photo\n");
        file.close();
        QVERIFY(!app::photoOf(*offered(Offer{.urls = {QUrl::fromLocalFile(text).toString()}})));
    }

    // The file dialog opens in the pictures folder, then in the folder of the photo chosen.
    void theDialogOpensWhereThePhotosAre()
    {
        QTemporaryDir home;
        // Points the home and configuration folders at a temporary one before the first dialog
        // opens, so the pictures folder is found there and not in the account running the test.
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Pictures")));
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("elsewhere")));
        const QString photo = home.filePath(QStringLiteral("elsewhere/direnç.png"));
        QVERIFY(halves().save(photo));

        QWidget window;
        QStringList chosen;
        // Opens the dialog and finds it as a child of the window; askForPhoto() returns while it
        // is still open.
        const auto ask = [&] {
            app::askForPhoto(window, [&](const QString& path) { chosen.append(path); });
            auto* dialog = window.findChild<QFileDialog*>();
            // QVERIFY cannot be used here: on failure it does a bare return, and this lambda
            // returns a pointer.
            if (!dialog)
                qFatal("no file dialog");
            dialog->setObjectName(QStringLiteral("asked"));
            return dialog;
        };
        QFileDialog* first = ask();
        QCOMPARE(first->windowTitle(), QStringLiteral("Fotoğraf Seç"));
        QCOMPARE(first->nameFilters(),
                 QStringList{QStringLiteral("JPEG ve PNG fotoğrafları (*.jpg *.jpeg *.png)")});
        QCOMPARE(first->directory().absolutePath(), home.filePath(QStringLiteral("Pictures")));
        first->selectFile(photo);
        // accept() is protected in QFileDialog but public in QDialog; the call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog*>(first)->accept(); // as its Aç button does
        QCOMPARE(chosen, QStringList{photo});
        // Were the first dialog left alive, findChild() in ask() could return it again in place of
        // the second.
        delete first;
        QFileDialog* second = ask();
        QCOMPARE(second->directory().absolutePath(), home.filePath(QStringLiteral("elsewhere")));
        // Cancelling must not call the callback, so the list still holds just the first choice.
        second->reject();
        QCOMPARE(chosen.size(), 1);
    }
};

QTEST_MAIN(PhotoTest)
#include "photo_test.moc"
