#include "band/model_form.h"

namespace band {

ModelForm::ModelForm()
{
    Edit1.onChange = [this] { fourBandValueChanged(form()); };
    ohm2.onChange = [this] { fiveBandValueChanged(form()); };
    ComboBox1.onChange = [this] { fourBandToleranceChanged(form()); };
    Combobox2.onChange = [this] { fiveBandToleranceChanged(form()); };
}

Form ModelForm::form()
{
    return {{Edit1,
             ComboBox1,
             Timer1,
             {{{renk1, Panel1}, {renk2, Panel2}, {renk3, Panel3}, {renk4, Panel4}}},
             {&bant1, &bant2, &bant3}},
            {ohm2,
             {{{label9, Panel5}, {label10, Panel6}, {label11, Panel7}, {label12, Panel8}, {label14, Panel9}}},
             {&Edit3, &Edit4, &Edit5, &Edit6}},
            Combobox2,
            ohhm,
            label13};
}

void ModelForm::tickTimer1()
{
    if (Timer1.enabled())
        fourBandToleranceChanged(form());
}

void ModelForm::tickTimer2() { readBackFourBand(form()); }

void ModelForm::tickTimer4() { readBackFiveBand(form()); }

void ModelForm::tickAll()
{
    tickTimer1();
    tickTimer2();
    tickTimer4();
}

void ModelForm::showPage(int index)
{
    switch (index) {
    case 0:
        fourBandPageShown(form());
        return;
    case 1:
        fiveBandPageShown(form());
        return;
    default:
        aboutPageShown(form());
        return;
    }
}

} // namespace band
