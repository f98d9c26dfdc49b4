// photo_read FILE...: each photo read as the program will read it, one JSON object a line,
//   {"file": "...", "proposals": [{"colours": ["Sarı", "Mor", "Kırmızı", "Altın"],
//    "ohm": 4700, "tolerance": "± % 5", "score": 0.93}, ...]}
// or {"file": "...", "error": "..."} for a file that is no image, and on to the next file.
// Exit status 0 when every file was read (found or not), 1 when one could not be, 2 without
// files.

#include "tests/vision/json_lines.h"
#include "tests/vision/photo_file.h"

#include "vision/reader.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList files = application.arguments().mid(1);
    if (files.isEmpty()) {
        std::fputs("usage: photo_read FILE...\n", stderr);
        return 2;
    }
    int status = 0;
    for (const QString& file : files) {
        QString error;
        const std::string name = file.toStdString();
        if (const std::optional<QImage> photo = vision::testing::loadPhoto(file, error)) {
            const vision::Reading reading = vision::readResistor(vision::testing::viewOf(*photo));
            std::puts(vision::testing::jsonLine(name, reading).c_str());
        } else {
            std::puts(vision::testing::jsonError(name, error.toStdString()).c_str());
            status = 1;
        }
        std::fflush(stdout);
    }
    return status;
}
