#pragma once
// The window's controls, each a small Qt widget that also offers the band library's control
// interface (control()). The interface keeps the promise of band/controls.h: a write of the
// value a control already holds changes nothing, repaints nothing and raises nothing, and a
// change of an edit's or a selector's text raises its change event before the write returns.
// Every real change is told to the ChangeMonitor, which wakes the polling timers.

#include "app/message_timer.h"
#include "band/controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace app {

QColor toQColor(band::Colour colour);

// An edit field: a value field of a band page, or a hidden model field.
class FormEdit : public QLineEdit {
public:
    FormEdit(QWidget* parent, ChangeMonitor& monitor);
    band::Edit& control() { return m_control; }
    std::function<void()>& onChange() { return m_control.onChange; }

private:
    class Control final : public band::Edit {
    public:
        explicit Control(FormEdit& edit)
            : m_edit(edit)
        {
        }
        std::string_view text() const override { return m_text; }
        void setText(std::string_view text) override;
        std::function<void()> onChange;
        std::string m_text; // UTF-8 copy of the field's text, so reads cost nothing

    private:
        FormEdit& m_edit;
    };
    Control m_control{*this};
};

// A value field: takes digits and backspace as typed characters and swallows every other
// character. Keys that type nothing (arrows, Home, End, Delete, Tab, Shift+Insert) and the
// context menu work as usual, so a paste goes in unfiltered, up to the field's limit.
class ValueEdit final : public FormEdit {
public:
    ValueEdit(QWidget* parent, ChangeMonitor& monitor);
    // Sees each typed character first; setting it to 0 makes the field ignore the key.
    std::function<void(char32_t&)> onKeyPress;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A fixed drop-down list: its text is always one of its items.
class FormSelector final : public QComboBox {
public:
    FormSelector(QWidget* parent, ChangeMonitor& monitor, const std::vector<std::string>& items, int index);
    band::Selector& control() { return m_control; }
    std::function<void()>& onChange() { return m_control.onChange; }

private:
    class Control final : public band::Selector {
    public:
        explicit Control(FormSelector& selector)
            : m_selector(selector)
        {
        }
        std::string_view text() const override { return m_text; }
        void setText(std::string_view text) override;
        std::string_view item(int index) const override;
        std::function<void()> onChange;
        std::string m_text;
        std::vector<std::string> m_items;

    private:
        FormSelector& m_selector;
    };
    Control m_control{*this};
};

// A label. Always plain text, never rich text, whatever reaches it.
class FormLabel : public QLabel {
public:
    // An auto-size label fits itself to its text on every change.
    FormLabel(QWidget* parent, ChangeMonitor& monitor, bool autoSize);
    band::Label& control() { return m_control; }

private:
    class Control final : public band::Label {
    public:
        explicit Control(FormLabel& label)
            : m_label(label)
        {
        }
        void setCaption(std::string_view caption) override;
        std::string m_caption;

    private:
        FormLabel& m_label;
    };
    Control m_control{*this};
    ChangeMonitor& m_monitor;
    const bool m_autoSize;
};

// The link of the about page: looks like a link and reports a click.
class LinkLabel final : public QLabel {
public:
    explicit LinkLabel(QWidget* parent);
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A band indicator: a plain filled rectangle over the resistor picture.
class BandIndicator final : public QWidget {
public:
    BandIndicator(QWidget* parent, ChangeMonitor& monitor);
    band::Panel& control() { return m_control; }
    band::Colour colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Control final : public band::Panel {
    public:
        explicit Control(BandIndicator& panel)
            : m_panel(panel)
        {
        }
        void setColour(band::Colour colour) override;
        void setVisible(bool visible) override;

    private:
        BandIndicator& m_panel;
    };
    Control m_control{*this};
    ChangeMonitor& m_monitor;
    band::Colour m_colour = band::kBlack;
};

// A picture. Every pixel of the colour of its bottom-left pixel is left out, so the ground
// behind shows through. Stretched to the widget, or drawn unscaled from its top left corner
// and cut to the widget.
class PictureView final : public QWidget {
public:
    enum class Fit { Stretch, Unscaled };
    PictureView(QWidget* parent, const QImage& picture, Fit fit);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    Fit m_fit;
};

// A frame with its caption in a strip across its top (kStripHeight pixels) and a thin line
// around, in the palette's accent (Highlight, HighlightedText) and line (Mid) colours.
class FrameBox final : public QGroupBox {
public:
    static constexpr int kStripHeight = 22;
    FrameBox(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The picture with its ground made transparent.
QImage withTransparentGround(const QImage& picture);

} // namespace app
