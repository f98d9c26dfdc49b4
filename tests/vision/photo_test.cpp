// The photo reader on six real photos the project may keep (photos/README.md), decoded as the
// Linux program decodes them: only what it does with margin.

#include "tests/vision/photo_file.h"
#include "vision/reader.h"
#include "vision/testing/proposal_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Photo {
    const char* file;
    std::vector<const char*> bands; // as the colour table names them, in reading order
    std::size_t within;             // the right code among the first this many proposals; 0: not asked
};

std::ostream& operator<<(std::ostream& out, const Photo& p) { return out << p.file; }

class RealPhoto : public testing::TestWithParam<Photo> {};

TEST_P(RealPhoto, ProposesCodesAndTheRightOneWhereItIsSure)
{
    const Photo& photo = GetParam();
    QString error;
    const std::optional<QImage> image =
        vision::testing::loadPhoto(QStringLiteral(ZERELVO_PHOTO_DIR "/") + photo.file, error);
    ASSERT_TRUE(image) << error.toStdString();
    const vision::Reading reading = vision::readResistor(vision::testing::viewOf(*image));
    EXPECT_EQ(vision::testing::readingFault(reading, image->width(), image->height()), "");
    ASSERT_FALSE(reading.proposals.empty()) << "no resistor found";
    if (photo.within == 0)
        return;
    std::size_t place = 0;
    for (std::size_t i = 0; i < reading.proposals.size() && !place; ++i) {
        const vision::Proposal& p = reading.proposals[i];
        bool same = p.bands.size() == photo.bands.size();
        for (std::size_t b = 0; same && b < p.bands.size(); ++b)
            same = p.bands[b].colour->name == photo.bands[b];
        if (same)
            place = i + 1;
    }
    EXPECT_TRUE(place >= 1 && place <= photo.within) << "the right code is proposal " << place;
}

std::string nameOf(const testing::TestParamInfo<Photo>& info)
{
    std::string name = info.param.file;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Reader, RealPhoto,
    testing::Values(Photo{"4B-22K-T5.jpg", {"Kırmızı", "Kırmızı", "Turuncu", "Altın"}, 1},
                    Photo{"4B-47K-T5.jpg", {"Sarı", "Mor", "Turuncu", "Altın"}, 3},
                    Photo{"5B-470R-T1.jpg", {"Sarı", "Mor", "Siyah", "Siyah", "Kahverengi"}, 3},
                    Photo{"4B-1M-T5.jpg", {}, 0}, Photo{"4B-220R-T5.jpg", {}, 0},
                    Photo{"4B-4K7-T5.jpg", {}, 0}),
    nameOf);

} // namespace
