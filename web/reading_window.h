#pragma once
// The reading window (form/reading_window.h) on the page: a modal dialog the page script draws
// (web/site/reading.js) from the description this hands it, with the photo, the proposals and
// the marks this works out for each picture read (form/reading.h). The page brings the
// pictures itself, from the camera or a photo of the device, and has them read by the photo
// reader's own program (web/reader.cpp), which it fetches the first time the window opens;
// nothing of them leaves the page, and nothing is kept once the window closes.

#include "form/host.h"
#include "form/reading.h"
#include "vision/reader.h"

#include <optional>
#include <string_view>

namespace web {

class ReadingWindow {
public:
    explicit ReadingWindow(form::Host& host)
        : m_host(host)
    {
    }

    // Opens it, with nothing read yet: the line asks for the camera or a photo.
    void open();
    // A picture the page drew, width x height pixels, which it holds: a photo of the device,
    // read whole, or a camera's frame, read within its guide frame alone, each by the photo
    // reader's program the page has fetched (page::readPicture).
    void read(int width, int height, bool camera);
    // The camera could not be opened, or the file was no photo the browser decodes.
    void failed(bool camera);
    // The page could not fetch the photo reader's program.
    void readerFailed();
    // The row of that index chosen in the list.
    void choose(int index);
    // "Kullan": the chosen proposal put on its page, and the window closed.
    void use();
    // "İptal", or Escape: closed, nothing changed.
    void close();

private:
    void failedWith(std::string_view line);
    void show(std::string_view line);

    form::Host& m_host;
    bool m_open = false;
    vision::Reading m_reading;
    form::ReadingView m_view;
    std::optional<std::size_t> m_chosen;
    int m_width = 0; // the picture read, 0 before the first
    int m_height = 0;
    std::optional<vision::Rect> m_guide;
};

} // namespace web
