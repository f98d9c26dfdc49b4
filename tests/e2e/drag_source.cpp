// A drag source for the end-to-end tests: a small window titled "Sürükle" at the top left of
// the screen that offers its text, given as the only argument, for a copy or a move when the
// left button drags from it, as a text editor does. It prints "Over" when a target says it
// would take the drop, and when the drop is over what the target reported (Copy, Move or
// Ignore) with what it holds after, and ends: a source that honours a move deletes what was
// moved. It runs until it is ended. Given --file, it offers the file of that name instead, as a
// file manager does: its address alone, for a copy.
//   drag_source TEXT
//   drag_source --file PATH

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <cstdio>

namespace {

class Source final : public QLabel {
public:
    Source(const QString& text, bool file)
        : QLabel(text)
        , m_file(file)
    {
        setWindowTitle(QStringLiteral("Sürükle"));
        setGeometry(0, 0, 200, 80);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton) || m_dragged)
            return;
        m_dragged = true;
        auto* drag = new QDrag(this);
        auto* offered = new QMimeData;
        if (m_file)
            offered->setUrls({QUrl::fromLocalFile(text())});
        else
            offered->setText(text());
        drag->setMimeData(offered);
        // "Over" once a target has said it would take the drop: the test releases the button
        // only then, as a person does who sees the pointer change.
        connect(drag, &QDrag::actionChanged, this, [](Qt::DropAction action) {
            if (action != Qt::IgnoreAction) {
                std::printf("Over\n");
                std::fflush(stdout);
            }
        });
        const Qt::DropAction result =
            m_file ? drag->exec(Qt::CopyAction) : drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        const char* name = result == Qt::MoveAction ? "Move" : result == Qt::CopyAction ? "Copy" : "Ignore";
        if (result == Qt::MoveAction)
            setText(QString());
        std::printf("%s|%s\n", name, text().toUtf8().constData());
        std::fflush(stdout);
        // It stays until it is ended, as a program does: the target may still fetch the text.
    }

private:
    const bool m_file;
    bool m_dragged = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const bool file = argc > 2 && QByteArray(argv[1]) == "--file";
    QString text;
    if (file)
        text = QString::fromLocal8Bit(argv[2]);
    else if (argc > 1)
        text = QString::fromUtf8(argv[1]);
    Source source(text, file);
    source.show();
    return QApplication::exec();
}
