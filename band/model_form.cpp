#include "band/model_form.h"

#include "band/read_back.h"

namespace band {

std::vector<std::string> toleranceItems()
{
    std::vector<std::string> items;
    for (const ToleranceItem& item : toleranceList())
        items.emplace_back(item.text);
    return items;
}

ModelForm::ModelForm()
{
    Edit1.onChange = [this] { encodeFourBand(fourBand()); };
    ohm2.onChange = [this] { encodeFiveBand(fiveBand()); };
    ComboBox1.onChange = [this] { applyTolerance(fourBandTolerance()); };
    Combobox2.onChange = [this] { applyTolerance(fiveBandTolerance()); };
}

void ModelForm::tickTimer1()
{
    if (Timer1.enabled())
        applyTolerance(fourBandTolerance());
}

void ModelForm::tickTimer2() { readBack(fourBand().fields, ohhm); }

void ModelForm::tickTimer4() { readBack(fiveBand().fields, label13); }

void ModelForm::tickAll()
{
    tickTimer1();
    tickTimer2();
    tickTimer4();
}

} // namespace band
