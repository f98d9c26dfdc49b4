#pragma once
// The encoders' tables: values typed into a band page's field, each with the bands, the model
// fields and the read-back the page then shows. band_tests checks the encoders against every
// row; the web build's answers generator (tests/web/web_answers.cpp) types the same values into
// the window on in-memory controls and writes what it shows for the page tests, so that the
// page in the browser is held to every value here.

namespace band {

struct FourBandCase {
    const char* value;
    const char* name1;
    const char* name2;
    const char* name3;
    const char* field1;
    const char* field2;
    const char* field3;
    const char* readBack;
};

struct FiveBandCase {
    const char* value;
    const char* names[4];  // bands 1 to 4
    const char* fields[4]; // model fields 1 to 4
    const char* readBack;
};

// clang-format off: a table, read row by row
inline constexpr FourBandCase kFourBandTable[] = {
    {"0", "Siyah", "Siyah", "Altın", "0", "0", "0,1", "0 ohm"},
    {"5", "Yeşil", "Siyah", "Altın", "5", "0", "0,1", "5 ohm"},
    {"05", "Siyah", "Yeşil", "Siyah", "0", "5", "1", "5 ohm"},
    {"47", "Sarı", "Mor", "Siyah", "4", "7", "1", "47 ohm"},
    {"470", "Sarı", "Mor", "Kahverengi", "4", "7", "10", "470 ohm"},
    {"4700", "Sarı", "Mor", "Kırmızı", "4", "7", "100", "4700 ohm"},
    {"999", "Beyaz", "Beyaz", "Kahverengi", "9", "9", "10", "990 ohm"},
    {"1234", "Kahverengi", "Kırmızı", "Kırmızı", "1", "2", "100", "1200 ohm"},
    {"007", "Siyah", "Siyah", "Kahverengi", "0", "0", "10", "0 ohm"},
    {"12345", "Kahverengi", "Kırmızı", "Turuncu", "1", "2", "1000", "12000 ohm"},
    {"123456", "Kahverengi", "Kırmızı", "Sarı", "1", "2", "10000", "120000 ohm"},
    {"1234567", "Kahverengi", "Kırmızı", "Yeşil", "1", "2", "100000", "1200000 ohm"},
    {"12345678", "Kahverengi", "Kırmızı", "Mavi", "1", "2", "1000000", "12000000 ohm"},
    {"99999999", "Beyaz", "Beyaz", "Mavi", "9", "9", "1000000", "99000000 ohm"},
    // Past the field's limit (the encoder alone; a value field keeps the first 8).
    {"123456789012", "Kahverengi", "Kırmızı", "Mavi", "1", "2", "1000000", "12000000 ohm"},
};

inline constexpr FiveBandCase kFiveBandTable[] = {
    {"0", {"Siyah", "Siyah", "Siyah", "Gümüş"}, {"0", "0", "0", "0,01"}, "0 ohm"},
    {"8", {"Gri", "Siyah", "Siyah", "Gümüş"}, {"8", "0", "0", "0,01"}, "8 ohm"},
    {"9", {"Beyaz", "Siyah", "Siyah", "Gümüş"}, {"9", "0", "0", "0,01"}, "9 ohm"},
    {"47", {"Sarı", "Mor", "Siyah", "Altın"}, {"4", "7", "0", "0,1"}, "47 ohm"},
    {"88", {"Gri", "Gri", "Siyah", "Altın"}, {"8", "8", "0", "0,1"}, "88 ohm"},
    {"880", {"Gri", "Gri", "Siyah", "Siyah"}, {"8", "8", "0", "1"}, "880 ohm"},
    {"4700", {"Sarı", "Mor", "Siyah", "Kahverengi"}, {"4", "7", "0", "10"}, "4700 ohm"},
    {"0047", {"Siyah", "Siyah", "Sarı", "Kahverengi"}, {"0", "0", "4", "10"}, "40 ohm"},
    {"9999", {"Beyaz", "Beyaz", "Beyaz", "Kahverengi"}, {"9", "9", "9", "10"}, "9990 ohm"},
    {"123456", {"Kahverengi", "Kırmızı", "Turuncu", "Turuncu"}, {"1", "2", "3", "1000"}, "123000 ohm"},
    {"12345678", {"Kahverengi", "Kırmızı", "Turuncu", "Yeşil"}, {"1", "2", "3", "100000"}, "12300000 ohm"},
    // Past the field's limit the multiplier stops at blue.
    {"1234567890123",
     {"Kahverengi", "Kırmızı", "Turuncu", "Mavi"},
     {"1", "2", "3", "1000000"},
     "123000000 ohm"},
};
// clang-format on

} // namespace band
