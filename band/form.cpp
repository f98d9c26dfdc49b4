#include "band/form.h"

#include "band/read_back.h"

namespace band {

void fourBandValueChanged(const Form& form) { encodeFourBand(form.fourBand); }

void fiveBandValueChanged(const Form& form) { encodeFiveBand(form.fiveBand); }

void fourBandToleranceChanged(const Form& form) { applyTolerance(form.fourBandTolerance()); }

void fiveBandToleranceChanged(const Form& form) { applyTolerance(form.fiveBandTolerance()); }

void readBackFourBand(const Form& form) { readBack(form.fourBand.fields, form.fourBandReadBack); }

void readBackFiveBand(const Form& form) { readBack(form.fiveBand.fields, form.fiveBandReadBack); }

std::optional<SeriesCheck> fourBandReadBackCheck(const Form& form)
{
    return readBackCheck(form.fourBand.fields, form.fourBand.tolerance);
}

std::optional<SeriesCheck> fiveBandReadBackCheck(const Form& form)
{
    return readBackCheck(form.fiveBand.fields, form.fiveBandSelector);
}

void fourBandPageShown(const Form& form)
{
    form.fiveBand.value.clear(); // runs the five-band encoder when it held text
    fourBandToleranceChanged(form);
}

void fiveBandPageShown(const Form& form)
{
    form.fourBand.value.clear(); // runs the four-band encoder when it held text
    fiveBandToleranceChanged(form);
}

void aboutPageShown(const Form& form)
{
    form.fiveBand.value.clear();
    form.fourBand.value.clear();
}

} // namespace band
