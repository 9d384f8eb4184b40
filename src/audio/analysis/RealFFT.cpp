#include "audio/analysis/RealFFT.h"

#include <fmt/format.h>
#include <kiss_fftr.h>

#include <bit>
#include <cstdlib>
#include <stdexcept>

namespace fivelane {

RealFFT::RealFFT(size_t length) : plan(nullptr, std::free), bins(length / 2 + 1) {
    if (length < 2 || !std::has_single_bit(length)) {
        throw std::invalid_argument(fmt::format("data length {} in FFT is not a power of 2", length));
    }
    plan.reset(kiss_fftr_alloc(static_cast<int>(length), 0, nullptr, nullptr));
}

void RealFFT::Forward(std::span<float> data) {
    kiss_fftr(plan.get(), data.data(), reinterpret_cast<kiss_fft_cpx*>(bins.data()));

    const float scale = 1 / std::sqrt(static_cast<float>(data.size()));
    data[0] = bins.front().real() * scale;
    data[1] = bins.back().real() * scale;
    for (size_t bin = 1; bin + 1 < bins.size(); ++bin) {
        data[2 * bin] = bins[bin].real() * scale;
        data[2 * bin + 1] = -bins[bin].imag() * scale;  // KissFFT turns the other way
    }
}

}  // namespace fivelane
