#pragma once
// Both band pages on in-memory controls, wired as the window wires them (band/form.h): a
// change of a value field runs its page's encoder, a change of a selector its page's
// tolerance band. The ticks of the polling timers and the pages' show events are plain calls.
// Tests, the fuzzer, the benchmarks and the soak drive this; the program does not link it.

#include "band/form.h"
#include "band/model_controls.h"

namespace band {

class ModelForm {
public:
    ModelForm();
    ModelForm(const ModelForm&) = delete;
    ModelForm& operator=(const ModelForm&) = delete;

    // Four-band page.
    ModelEdit Edit1;
    ModelSelector ComboBox1{toleranceItems(), kDefaultToleranceIndex};
    ModelTimer Timer1{true};
    ModelLabel renk1, renk2, renk3, renk4;
    ModelPanel Panel1, Panel2, Panel3, Panel4;
    ModelEdit bant1, bant2, bant3;
    ModelLabel ohhm;

    // Five-band page.
    ModelEdit ohm2;
    ModelSelector Combobox2{toleranceItems(), kDefaultToleranceIndex};
    ModelLabel label9, label10, label11, label12, label14;
    ModelPanel Panel5, Panel6, Panel7, Panel8, Panel9;
    ModelEdit Edit3, Edit4, Edit5, Edit6;
    ModelLabel label13;

    Form form();

    // One tick of each polling timer; Timer1's only while it is enabled.
    void tickTimer1();
    void tickTimer2();
    void tickTimer4();
    void tickAll();

    // The show event of the page with this tab index: 0 four-band, 1 five-band, 2 about.
    void showPage(int index);
};

} // namespace band
