// What the band logic costs on the in-memory controls: one keystroke on either page (encoder,
// tolerance band and read-back), one idle round of the polling timers, and what the read-backs'
// values are in their series. The window runs the
// idle round several times a second for as long as it is open, so it should cost next to
// nothing and never touch the heap; a keystroke only has to be far below what a person notices.
//
// Every benchmark reports "allocs/iter": heap allocations per iteration, counted through the
// global operator new below and only inside the timed loop. Any allocation at all fails the
// run: the keystroke and the idle round promise none.

#include "band/form.h"
#include "band/testing/model_form.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Every operator new of the process goes through here, the benchmark library's included;
// the benchmarks look only at the difference across their timed loops.
std::atomic<std::size_t> allocationCounter{0};

std::size_t allocationCount() { return allocationCounter.load(std::memory_order_relaxed); }

void* allocate(std::size_t size)
{
    allocationCounter.fetch_add(1, std::memory_order_relaxed);
    if (size == 0)
        size = 1; // malloc(0) may return nullptr, operator new must not
    for (;;) {
        if (void* p = std::malloc(size))
            return p;
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

void* allocateAligned(std::size_t size, std::align_val_t alignment)
{
    allocationCounter.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a whole number of alignments, at least one.
    const std::size_t rounded = size == 0 ? align : (size + align - 1) / align * align;
    for (;;) {
        if (void* p = std::aligned_alloc(align, rounded))
            return p;
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

} // namespace

// The replaceable allocation functions, all of them, so that nothing bypasses the counter and
// every block goes back to the allocator it came from (malloc and aligned_alloc both free()).
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return allocateAligned(size, alignment);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    try {
        return allocateAligned(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    try {
        return allocateAligned(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

// Two values that differ in every band the encoders decide from the length, so that each
// keystroke is a real change: the multiplier band and the read-back change every time.
constexpr std::array<std::string_view, 2> kValues{"4700", "470"};
constexpr std::array<std::string_view, 2> kReadBacks{"4700 ohm", "470 ohm"};

// Benchmarks stopped because their form was not in the state they claim to measure, or
// because they touched the heap; any such stop makes the run fail, so the smoke test catches it.
int wrongStates = 0;

void reportAllocations(benchmark::State& state, std::size_t allocations)
{
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations > 0) {
        ++wrongStates;
        state.SkipWithError(("allocated " + std::to_string(allocations) + " times").c_str());
    }
}

bool expectCaption(benchmark::State& state, const band::ModelLabel& label, std::string_view caption)
{
    if (label.caption() == caption)
        return true;
    ++wrongStates;
    state.SkipWithError(
        ("read-back shows \"" + label.caption() + "\", not \"" + std::string(caption) + "\"").c_str());
    return false;
}

// One keystroke on the four-band page as the window sees it: the value's change runs the
// encoder (and puts back the default tolerance item), then the tolerance polling re-applies
// the tolerance band and the read-back reads the value back.
void fourBandKeystroke(benchmark::State& state)
{
    band::ModelForm form;
    // Both values once, so that every string already has the room it needs.
    for (std::string_view value : kValues) {
        form.fourBand.value.setText(value);
        form.tickTolerancePolling();
        form.tickFourBandReadBack();
    }
    if (!expectCaption(state, form.fourBand.readBack, kReadBacks[1]))
        return;

    std::size_t next = 0;
    const std::size_t before = allocationCount();
    for (auto _ : state) {
        form.fourBand.value.setText(kValues[next]);
        form.tickTolerancePolling();
        form.tickFourBandReadBack();
        next ^= 1;
    }
    reportAllocations(state, allocationCount() - before);
    expectCaption(state, form.fourBand.readBack, kReadBacks[next ^ 1]);
}
BENCHMARK(fourBandKeystroke);

// The same on the five-band page: the encoder, then its read-back. This page has no
// tolerance timer; its tolerance band changes only with its selector.
void fiveBandKeystroke(benchmark::State& state)
{
    band::ModelForm form;
    for (std::string_view value : kValues) {
        form.fiveBand.value.setText(value);
        form.tickFiveBandReadBack();
    }
    if (!expectCaption(state, form.fiveBand.readBack, kReadBacks[1]))
        return;

    std::size_t next = 0;
    const std::size_t before = allocationCount();
    for (auto _ : state) {
        form.fiveBand.value.setText(kValues[next]);
        form.tickFiveBandReadBack();
        next ^= 1;
    }
    reportAllocations(state, allocationCount() - before);
    expectCaption(state, form.fiveBand.readBack, kReadBacks[next ^ 1]);
}
BENCHMARK(fiveBandKeystroke);

// A form with a value on each page, ticked once, so that every later tick finds its labels
// already showing what it would write.
void enterValues(band::ModelForm& form)
{
    form.fourBand.value.setText(kValues[0]);
    form.fiveBand.value.setText(kValues[0]);
    form.tickAll();
}

// One idle round of all three polling timers with a value on each page: nothing changes,
// every write is a repeat.
void idleTick(benchmark::State& state)
{
    band::ModelForm form;
    enterValues(form);
    if (!expectCaption(state, form.fourBand.readBack, kReadBacks[0]) ||
        !expectCaption(state, form.fiveBand.readBack, kReadBacks[0]))
        return;

    const std::size_t before = allocationCount();
    for (auto _ : state) {
        form.tickTolerancePolling();
        form.tickFourBandReadBack();
        form.tickFiveBandReadBack();
    }
    reportAllocations(state, allocationCount() - before);
}
BENCHMARK(idleTick);

// The idle round right after start: both values empty, the tolerance polling still enabled
// as the window starts it, so the tolerance band is re-applied each time.
void idleTickEmpty(benchmark::State& state)
{
    band::ModelForm form;
    form.tickAll();
    if (!expectCaption(state, form.fourBand.readBack, {}) ||
        !expectCaption(state, form.fiveBand.readBack, {}))
        return;

    const std::size_t before = allocationCount();
    for (auto _ : state) {
        form.tickTolerancePolling();
        form.tickFourBandReadBack();
        form.tickFiveBandReadBack();
    }
    reportAllocations(state, allocationCount() - before);
}
BENCHMARK(idleTickEmpty);

// The idle round after both values were typed and erased again: the tolerance polling is off
// by then.
void idleTickCleared(benchmark::State& state)
{
    band::ModelForm form;
    enterValues(form);
    form.fourBand.value.clear();
    form.fiveBand.value.clear();
    form.tickAll();
    if (!expectCaption(state, form.fourBand.readBack, {}) ||
        !expectCaption(state, form.fiveBand.readBack, {}))
        return;

    const std::size_t before = allocationCount();
    for (auto _ : state) {
        form.tickTolerancePolling();
        form.tickFourBandReadBack();
        form.tickFiveBandReadBack();
    }
    reportAllocations(state, allocationCount() - before);
}
BENCHMARK(idleTickCleared);

// The idle round taken apart, one timer at a time, to show where its time goes.
template <void (band::ModelForm::*kTick)()>
void idleTimer(benchmark::State& state)
{
    band::ModelForm form;
    enterValues(form);

    const std::size_t before = allocationCount();
    for (auto _ : state)
        (form.*kTick)();
    reportAllocations(state, allocationCount() - before);
}
BENCHMARK(idleTimer<&band::ModelForm::tickTolerancePolling>)->Name("idleTolerancePolling");
BENCHMARK(idleTimer<&band::ModelForm::tickFourBandReadBack>)->Name("idleFourBandReadBack");
BENCHMARK(idleTimer<&band::ModelForm::tickFiveBandReadBack>)->Name("idleFiveBandReadBack");

// What both read-backs' values are in their series, as a window that polls would ask it on
// every read-back tick, to tell a changed check from the last: values that are not standard,
// so the nearest standard values are found too.
void seriesChecks(benchmark::State& state)
{
    band::ModelForm form;
    form.fourBand.value.setText("5000");
    form.fiveBand.value.setText("4000");
    form.tickAll();
    if (!expectCaption(state, form.fourBand.readBack, "5000 ohm") ||
        !expectCaption(state, form.fiveBand.readBack, "4000 ohm"))
        return;

    const std::size_t before = allocationCount();
    for (auto _ : state) {
        std::optional<band::SeriesCheck> four = band::fourBandReadBackCheck(form.form());
        std::optional<band::SeriesCheck> five = band::fiveBandReadBackCheck(form.form());
        benchmark::DoNotOptimize(four);
        benchmark::DoNotOptimize(five);
    }
    reportAllocations(state, allocationCount() - before);
}
BENCHMARK(seriesChecks);

// What the loop and the counting cost on their own; it must show no allocation at all, or
// the other figures count something that is not band work.
void emptyLoop(benchmark::State& state)
{
    const std::size_t before = allocationCount();
    for (auto _ : state)
        benchmark::ClobberMemory();
    reportAllocations(state, allocationCount() - before);
}
BENCHMARK(emptyLoop);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return wrongStates == 0 ? 0 : 1;
}
