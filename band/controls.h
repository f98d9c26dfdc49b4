#pragma once
// The few property operations through which the band logic reads and writes the window.
// The same logic runs on every front end's controls (app/, win32/, web/, each through form/'s
// controls) and on the plain in-memory controls of the tests (band/testing/model_controls.h).
//
// Promise of every implementation: a write of the value a control already holds changes
// nothing, repaints nothing and raises nothing. A change of an edit's or a selector's text
// raises its change event synchronously, before the write returns; so clear() of a
// non-empty edit runs its change handler first.

#include "band/colour_table.h"

#include <string_view>

namespace band {

class Edit {
public:
    virtual ~Edit() = default;
    // Valid until the next write to this edit.
    virtual std::string_view text() const = 0;
    virtual void setText(std::string_view text) = 0;
    void clear() { setText({}); }
};

// A fixed drop-down list: its text is always one of its items.
class Selector {
public:
    virtual ~Selector() = default;
    virtual std::string_view text() const = 0;
    // Writing an item's text makes that item the selector's choice; a text that is none of the
    // items changes nothing.
    virtual void setText(std::string_view text) = 0;
    virtual std::string_view item(int index) const = 0;
};

class Label {
public:
    virtual ~Label() = default;
    virtual void setCaption(std::string_view caption) = 0;
};

class Panel {
public:
    virtual ~Panel() = default;
    // The colour it paints, kept while it is hidden; black at start.
    virtual Colour colour() const = 0;
    virtual void setColour(Colour colour) = 0;
    virtual void setVisible(bool visible) = 0;
};

class Timer {
public:
    virtual ~Timer() = default;
    virtual void setEnabled(bool enabled) = 0;
};

} // namespace band
