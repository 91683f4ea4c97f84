#pragma once

// The Beta distribution on the logit scale, where both tails keep their
// precision: for p ~ Beta(a, b) and y = logit p,
//   BetaLogitCdf(a, b, y)      P(logit p <= y), the regularized incomplete
//                              beta function I_p(a, b)
//   BetaLogitDensity(a, b, y)  the density of logit p at y
//   BetaLogitQuantile(a, b, q) the y with BetaLogitCdf(a, b, y) = q
// for a, b > 0.

namespace calc {

[[nodiscard]] double BetaLogitCdf(double a, double b, double y);
[[nodiscard]] double BetaLogitDensity(double a, double b, double y);
[[nodiscard]] double BetaLogitQuantile(double a, double b, double q);

// ln(1 + e^t) without overflow: -Softplus(-y) is ln p, -Softplus(y) ln(1 - p).
[[nodiscard]] double Softplus(double t);

} // namespace calc
