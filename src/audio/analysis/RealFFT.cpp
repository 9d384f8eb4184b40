/*
 * Runs single-precision FFTW transforms of one fixed length. Both methods copy their input into
 * the plan's own array, execute, and read the bins back, so one object must not serve two threads
 * at once. Separate objects meet only at the planner's lock.
 */
#include "audio/analysis/RealFFT.h"

#include <fftw3.h>
#include <fmt/format.h>

#include <bit>
#include <mutex>
#include <stdexcept>

namespace fivelane {
namespace {

// The transforms run on any thread, but FFTW's planner is not safe to enter from two at once.
std::mutex planning;

}  // namespace

// Owns the arrays together with the plan, which is bound to their addresses; hence no copying. For
// real input the bins up to n/2 say everything, so 2048 values need 1025 bins.
struct RealFFT::Plan {
    explicit Plan(size_t length)
        : values(fftwf_alloc_real(length)), bins(fftwf_alloc_complex(length / 2 + 1)) {
        const std::scoped_lock lock(planning);
        // Estimated rather than measured, so that the same values always give the same spectrum.
        plan = fftwf_plan_dft_r2c_1d(static_cast<int>(length), values, bins, FFTW_ESTIMATE);
    }
    ~Plan() {
        // Destroying a plan touches the planner's state too. Executing one does not, and takes no
        // lock.
        const std::scoped_lock lock(planning);
        fftwf_destroy_plan(plan);
        fftwf_free(bins);
        fftwf_free(values);
    }
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;

    float* values;
    fftwf_complex* bins;
    fftwf_plan plan = nullptr;
};

RealFFT::RealFFT(size_t length) {
    if (length < 2 || !std::has_single_bit(length)) {
        throw std::invalid_argument(fmt::format("data length {} in FFT is not a power of 2", length));
    }
    plan = std::make_unique<Plan>(length);
}

RealFFT::~RealFFT() = default;

void RealFFT::Forward(std::span<float> data) {
    // `data` must have exactly the length the plan was made for.
    std::ranges::copy(data, plan->values);
    fftwf_execute(plan->plan);

    const fftwf_complex* bins = plan->bins;
    const size_t last = data.size() / 2;
    const float scale = 1 / std::sqrt(static_cast<float>(data.size()));
    // The DC and Nyquist bins have no imaginary part, so they share the first pair. With 8 values,
    // bin 4 goes to index 1 and bins 1 to 3 fill indices 2 to 7.
    data[0] = bins[0][0] * scale;
    data[1] = bins[last][0] * scale;
    for (size_t bin = 1; bin < last; ++bin) {
        data[2 * bin] = bins[bin][0] * scale;
        data[2 * bin + 1] = -bins[bin][1] * scale;  // FFTW turns the other way
    }
}

void RealFFT::Magnitudes(std::span<const float> values, float gain, std::span<float> magnitudes) {
    for (size_t k = 0; k < values.size(); ++k) plan->values[k] = values[k] * gain;
    fftwf_execute(plan->plan);

    const fftwf_complex* bins = plan->bins;
    const float scale = 1 / std::sqrt(static_cast<float>(values.size()));
    for (size_t m = 0; m < magnitudes.size(); ++m) {
        // Each part is scaled before squaring, as in `Forward`, to round the same way. The sign
        // that `Forward` turns is lost in the square.
        const float real = bins[m + 1][0] * scale;
        const float imaginary = bins[m + 1][1] * scale;
        magnitudes[m] = std::sqrt(real * real + imaginary * imaginary);
    }
}

}  // namespace fivelane
