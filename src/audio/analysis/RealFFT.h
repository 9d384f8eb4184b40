#pragma once

#include <memory>
#include <span>

namespace fivelane {

/// The forward transform of n real values, F[k] = sum of x[j] e^(+2 pi i jk/n), divided by sqrt(n).
class RealFFT {
public:
    /// Throws `std::invalid_argument` unless `length` is a power of two.
    explicit RealFFT(size_t length);
    ~RealFFT();
    RealFFT(RealFFT&&) noexcept = default;
    RealFFT& operator=(RealFFT&&) noexcept = default;

    /// Transforms `length` values in place. The result is packed: the DC term, the Nyquist term, then the
    /// real and imaginary parts of bins 1 to n/2 - 1.
    void Forward(std::span<float> data);

    /// The magnitudes of bins 1 to n/2 - 1 of the transform of `values` times `gain`, without writing the
    /// transform out: the same as `Forward` followed by `DIYUtil::SpectrumMagnitude`, to the last bit.
    void Magnitudes(std::span<const float> values, float gain, std::span<float> magnitudes);

private:
    struct Plan;
    std::unique_ptr<Plan> plan;
};

}  // namespace fivelane
