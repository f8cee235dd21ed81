#pragma once
// A second-order filter (the usual cookbook low-pass, high-pass and
// band-pass), for shaping noise into rustles, swishes and cicadas.

namespace soundgen {

class Biquad {
  public:
    static Biquad lowPass(double frequency, double q = 0.707);
    static Biquad highPass(double frequency, double q = 0.707);
    static Biquad bandPass(double frequency, double q);

    float process(float x);

  private:
    Biquad(double b0, double b1, double b2, double a1, double a2)
        : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}

    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace soundgen
