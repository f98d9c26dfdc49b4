#include "app/accessibility.h"

#include "app/form1.h"
#include "app/form_controls.h"
#include "app/link_label.h"
#include "app/picture_view.h"

#include <QAccessibleWidget>
#include <QGroupBox>

namespace app {
namespace {

// A label is named by its text alone, so an empty label has an empty name; what a listener
// needs besides ("1.Renk") is the description. A prompt says which field it names.
class LabelInterface : public QAccessibleWidget {
public:
    explicit LabelInterface(QLabel* label, QAccessible::Role role = QAccessible::StaticText)
        : QAccessibleWidget(label, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && label()->buddy())
            found.append({QAccessible::queryAccessibleInterface(label()->buddy()), QAccessible::Labelled});
        return found;
    }

protected:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

// The link of the about page: a link that a reader can press, as a click or Enter does.
class LinkInterface final : public LabelInterface {
public:
    explicit LinkInterface(LinkLabel* link)
        : LabelInterface(link, QAccessible::Link)
    {
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + LabelInterface::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction())
            static_cast<LinkLabel*>(widget())->activate();
        else
            LabelInterface::doAction(name);
    }
};

// A band indicator is named by the colour it paints while the encoder shows it; a hidden one
// has no name. Its description says which band it is.
class IndicatorInterface final : public QAccessibleWidget {
public:
    explicit IndicatorInterface(BandIndicator* indicator)
        : QAccessibleWidget(indicator, QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const auto* indicator = static_cast<const BandIndicator*>(widget());
            return indicator->isHidden() ? QString() : bandColourName(indicator->colour());
        }
        return QAccessibleWidget::text(t);
    }
};

// A frame is named by its own title. Qt's interface takes the title of the frame around it
// first, so the result frame inside "Değerler" would be read as "Değerler".
class FrameInterface final : public QAccessibleWidget {
public:
    explicit FrameInterface(QGroupBox* frame)
        : QAccessibleWidget(frame, QAccessible::Grouping)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QGroupBox*>(widget())->title();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* windowInterface(const QString&, QObject* object)
{
    // The classes have no meta-object of their own; Qt asks under the names of their bases.
    if (auto* link = dynamic_cast<LinkLabel*>(object))
        return new LinkInterface(link);
    if (auto* label = dynamic_cast<FormLabel*>(object))
        return new LabelInterface(label);
    // Every frame of the window: asked for while its base is still being built, as it sets its
    // title, when the frame is no FrameBox yet.
    if (auto* frame = qobject_cast<QGroupBox*>(object))
        return new FrameInterface(frame);
    if (auto* indicator = dynamic_cast<BandIndicator*>(object))
        return new IndicatorInterface(indicator);
    if (auto* window = dynamic_cast<TForm1*>(object))
        return new QAccessibleWidget(window, QAccessible::Window); // named by its accessibleName
    if (auto* picture = dynamic_cast<PictureView*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic); // named by its accessibleName
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    (void)installed;
}

QString bandColourName(band::Colour colour)
{
    const band::BandColour* entry = band::entryByColour(colour);
    return entry ? QString::fromUtf8(entry->name.data(), static_cast<qsizetype>(entry->name.size()))
                 : QString();
}

} // namespace app
