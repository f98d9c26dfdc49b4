#include "band/testing/model_form.h"

namespace band {
namespace {

template <std::size_t N>
std::array<BandView, N> bandViews(std::array<ModelLabel, N>& names, std::array<ModelPanel, N>& indicators)
{
    return [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<BandView, N>{BandView{names[I], indicators[I]}...};
    }
    (std::make_index_sequence<N>());
}

template <std::size_t N>
std::array<Edit*, N> fieldPointers(std::array<ModelEdit, N>& fields)
{
    std::array<Edit*, N> pointers;
    for (std::size_t i = 0; i < N; ++i)
        pointers[i] = &fields[i];
    return pointers;
}

} // namespace

ModelForm::ModelForm()
    : m_form{.fourBand = {fourBand.value, fourBand.tolerance, fourBand.tolerancePolling,
                          bandViews(fourBand.names, fourBand.indicators), fieldPointers(fourBand.fields)},
             .fiveBand = {fiveBand.value, bandViews(fiveBand.names, fiveBand.indicators),
                          fieldPointers(fiveBand.fields)},
             .fiveBandSelector = fiveBand.tolerance,
             .fourBandReadBack = fourBand.readBack,
             .fiveBandReadBack = fiveBand.readBack}
{
    fourBand.value.onChange = [this] { fourBandValueChanged(m_form); };
    fiveBand.value.onChange = [this] { fiveBandValueChanged(m_form); };
    fourBand.tolerance.onChange = [this] { fourBandToleranceChanged(m_form); };
    fiveBand.tolerance.onChange = [this] { fiveBandToleranceChanged(m_form); };
}

void ModelForm::tickTolerancePolling()
{
    if (fourBand.tolerancePolling.enabled())
        fourBandToleranceChanged(m_form);
}

void ModelForm::tickFourBandReadBack() { readBackFourBand(m_form); }

void ModelForm::tickFiveBandReadBack() { readBackFiveBand(m_form); }

void ModelForm::tickAll()
{
    tickTolerancePolling();
    tickFourBandReadBack();
    tickFiveBandReadBack();
}

void ModelForm::showPage(int index)
{
    switch (index) {
    case 0:
        fourBandPageShown(m_form);
        return;
    case 1:
        fiveBandPageShown(m_form);
        return;
    default:
        aboutPageShown(m_form);
        return;
    }
}

} // namespace band
