#pragma once
// Both band pages on in-memory controls, wired as the window wires them (band/form.h): a
// change of a value field runs its page's encoder, a change of a selector its page's
// tolerance band. The ticks of the polling timers and the pages' show events are plain calls.
// Tests, the fuzzer, the benchmarks and the soak drive this; the program does not link it.
//
// The controls are named by the role they play; the window's own names (Edit1, renk1, ...)
// belong to the window description (form/window.h).

#include "band/form.h"
#include "band/testing/model_controls.h"

#include <array>

namespace band {

struct ModelFourBandPage {
    ModelEdit value;
    ModelSelector tolerance{toleranceItems(), kDefaultToleranceIndex};
    ModelTimer tolerancePolling{true};
    std::array<ModelLabel, 4> names;      // first digit, second digit, multiplier, tolerance
    std::array<ModelPanel, 4> indicators; // in the same order
    std::array<ModelEdit, 3> fields;      // digit, digit, multiplier text
    ModelLabel readBack;
};

struct ModelFiveBandPage {
    ModelEdit value;
    ModelSelector tolerance{toleranceItems(), kDefaultToleranceIndex};
    std::array<ModelLabel, 5> names;      // three digits, multiplier, tolerance
    std::array<ModelPanel, 5> indicators; // in the same order
    std::array<ModelEdit, 4> fields;      // digit, digit, digit, multiplier text
    ModelLabel readBack;
};

class ModelForm {
public:
    ModelForm();
    ModelForm(const ModelForm&) = delete;
    ModelForm& operator=(const ModelForm&) = delete;

    ModelFourBandPage fourBand;
    ModelFiveBandPage fiveBand;

    // The band form over these controls, made once.
    const Form& form() const { return m_form; }

    // One tick of each polling timer: the four-band tolerance polling only while it is
    // enabled, and the two read-backs.
    void tickTolerancePolling();
    void tickFourBandReadBack();
    void tickFiveBandReadBack();
    void tickAll();

    // The show event of the page with this tab index: 0 four-band, 1 five-band, 2 about.
    void showPage(int index);

private:
    Form m_form;
};

} // namespace band
