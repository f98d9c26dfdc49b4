// The about page's link: where it stands for its text's width, and which keys open it.

#include "form/link.h"

#include <gtest/gtest.h>

namespace form {
namespace {

TEST(Link, StandsCentredAboutItsPlaceAsWideAsItsTextAndItsFocusFrame)
{
    struct Case {
        Rect described;
        int textWidth;
        int frameRoom;
        Rect place;
    };
    const Case cases[] = {
        {{100, 20, 100, 16}, 60, kLinkFrameRoom, {118, 20, 64, 16}},
        {{100, 20, 100, 16}, 61, kLinkFrameRoom, {117, 20, 65, 16}}, // an odd width: one more right
        {{150, 30, 150, 24}, 90, 3, {177, 30, 96, 24}},              // at 144 dpi
        {{100, 20, 50, 16}, 80, kLinkFrameRoom, {83, 20, 84, 16}},   // wider than its place
    };
    for (const Case& c : cases)
        EXPECT_EQ(linkPlace(c.described, c.textWidth, c.frameRoom), c.place) << c.textWidth;
    EXPECT_EQ(kLinkFrameRoom, 2);
}

TEST(Link, OpensOnEnterOrSpaceWithNoModifier)
{
    struct Case {
        const char* name;
        Key key;
        bool ctrl, alt, meta, shift;
        bool opens;
    };
    const Case cases[] = {
        {"Enter", Key::Enter, false, false, false, false, true},
        {"Space", Key::Space, false, false, false, false, true},
        {"Shift+Space", Key::Space, false, false, false, true, false},
        {"Shift+Enter", Key::Enter, false, false, false, true, false},
        {"Ctrl+Enter", Key::Enter, true, false, false, false, false},
        {"Alt+Space", Key::Space, false, true, false, false, false},
        {"Super+Space", Key::Space, false, false, true, false, false},
        {"Tab", Key::Tab, false, false, false, false, false},
        {"a letter", Key::Other, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        KeyPress press;
        press.key = c.key;
        press.ctrl = c.ctrl;
        press.alt = c.alt;
        press.meta = c.meta;
        press.shift = c.shift;
        EXPECT_EQ(opensLink(press), c.opens) << c.name;
    }
}

} // namespace
} // namespace form
