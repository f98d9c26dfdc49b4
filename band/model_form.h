#pragma once
// Both band pages on in-memory controls, wired as the window wires them: a change of a value
// field runs its page's encoder, a change of a selector its page's tolerance band. The ticks
// of the polling timers are plain calls. Tests, the fuzzer and the benchmarks drive this.

#include "band/five_band.h"
#include "band/four_band.h"
#include "band/model_controls.h"
#include "band/tolerance.h"

namespace band {

// The nine tolerance items, as both selectors hold them.
std::vector<std::string> toleranceItems();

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

    FourBandPage fourBand()
    {
        return {Edit1,
                ComboBox1,
                Timer1,
                {{{renk1, Panel1}, {renk2, Panel2}, {renk3, Panel3}, {renk4, Panel4}}},
                {&bant1, &bant2, &bant3}};
    }
    FiveBandPage fiveBand()
    {
        return {
            ohm2,
            {{{label9, Panel5}, {label10, Panel6}, {label11, Panel7}, {label12, Panel8}, {label14, Panel9}}},
            {&Edit3, &Edit4, &Edit5, &Edit6}};
    }
    TolerancePage fourBandTolerance() { return {ComboBox1, {renk4, Panel4}}; }
    TolerancePage fiveBandTolerance() { return {Combobox2, {label14, Panel9}}; }

    // One tick of each polling timer; Timer1's only while it is enabled.
    void tickTimer1();
    void tickTimer2();
    void tickTimer4();
    void tickAll();
};

} // namespace band
