// Every positive finite single D against MPFR: DiameterPower(D) must be the
// nearest double to D^5.333. Also, for every D, the fast path's error must lie
// within its bound (measured against the accurate path, itself within 2^-100)
// and the accurate path must decide. Prints what it found; with --hard-cases
// FILE, writes the singles the fast path leaves undecided as a table.
// With --exponent 4.87 or 16/3, the formulas' diameter powers instead, against
// FormulaPower of the widened D (correctly rounded for every single at both
// exponents, as formula_power_search --singles shows): the same bits for all.
//   diameter_power_exhaustive [--threads N] [--first BITS] [--last BITS] [--hard-cases FILE]
//                             [--exponent 4.87|16/3]
#include "calc/DiameterPower.h"
#include "calc/FormulaPower.h"
#include "calc/FormulaPowerTables.h"
#include "calc/HazenWilliams.h"

#include <mpfr.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using diameter_power::Approximation;
using diameter_power::Exponent;

// Which power the run checks (5.333 against MPFR, or one of the formulas' against FormulaPower).
Exponent gExponent = Exponent::k5333;

double Ours(float D) {
  switch (gExponent) {
    case Exponent::k487: return DiameterPower487(D);
    case Exponent::kSixteenThirds: return DiameterPowerSixteenThirds(D);
    case Exponent::k5333: break;
  }
  return DiameterPower(D);
}

double Reference(float D, mpfr_t x, mpfr_t y, mpfr_t p) {
  switch (gExponent) {
    case Exponent::k487: return FormulaPower(static_cast<double>(D), {hazen_williams::kDiameterExponent, 0});
    case Exponent::kSixteenThirds: return FormulaPower(static_cast<double>(D), formula_power::kSixteenThirds);
    case Exponent::k5333: break;
  }
  mpfr_set_flt(x, D, MPFR_RNDN);
  mpfr_pow(p, x, y, MPFR_RNDN);
  return mpfr_get_d(p, MPFR_RNDN);
}

constexpr std::uint32_t kChunk = 1u << 20;

struct Found {
  std::uint64_t checked = 0;
  std::uint64_t wrong = 0;
  std::uint64_t accurateUndecided = 0;
  std::uint64_t overBound = 0;
  double largestFastError = 0;  // relative, against the accurate path
  std::uint32_t largestFastErrorAt = 0;
  double nearestToHalfway = 1;  // distance of the exact power from a midpoint, in units in the last place
  std::uint32_t nearestToHalfwayAt = 0;
  std::vector<std::uint32_t> hardCases;
  std::vector<std::string> reports;
};

// Distance, in units in the last place of `rounded`, of hi + lo from the nearest midpoint around it.
double FromHalfway(Approximation a, double rounded) {
  const double ulp = std::nextafter(rounded, INFINITY) - rounded;
  const double offset = ((a.hi - rounded) + a.lo) / ulp;  // in (-0.5, 0.5)
  return 0.5 - std::fabs(offset);
}

void Check(std::uint32_t first, std::uint32_t last, Found& found, mpfr_t x, mpfr_t y, mpfr_t p) {
  for (std::uint32_t bits = first;; ++bits) {
    const float D = std::bit_cast<float>(bits);
    const double ours = Ours(D);
    const double nearest = Reference(D, x, y, p);
    ++found.checked;
    if (std::bit_cast<std::uint64_t>(ours) != std::bit_cast<std::uint64_t>(nearest)) {
      ++found.wrong;
      char text[160];
      std::snprintf(text, sizeof text, "wrong: D = %a (0x%08" PRIx32 "): %a, the nearest is %a", static_cast<double>(D),
                    bits, ours, nearest);
      if (found.reports.size() < 50) found.reports.emplace_back(text);
    }

    const Approximation fast = diameter_power::FastApproximation(gExponent, D);
    const Approximation accurate = diameter_power::AccurateApproximation(gExponent, D);
    double rounded = 0;
    if (!diameter_power::RoundsAlike(fast, diameter_power::kFastBound, rounded)) found.hardCases.push_back(bits);
    if (!diameter_power::RoundsAlike(accurate, diameter_power::kAccurateBound, rounded)) {
      ++found.accurateUndecided;
      char text[120];
      std::snprintf(text, sizeof text, "the accurate path does not decide D = %a (0x%08" PRIx32 ")",
                    static_cast<double>(D), bits);
      if (found.reports.size() < 50) found.reports.emplace_back(text);
    }
    const double error = std::fabs((fast.hi - accurate.hi) + (fast.lo - accurate.lo)) / accurate.hi;
    if (error > found.largestFastError) {
      found.largestFastError = error;
      found.largestFastErrorAt = bits;
    }
    if (error > diameter_power::kFastBound - diameter_power::kAccurateBound) ++found.overBound;
    const double halfway = FromHalfway(accurate, nearest);
    if (halfway < found.nearestToHalfway) {
      found.nearestToHalfway = halfway;
      found.nearestToHalfwayAt = bits;
    }
    if (bits == last) break;
  }
}

void Merge(Found& into, Found& from) {
  into.checked += from.checked;
  into.wrong += from.wrong;
  into.accurateUndecided += from.accurateUndecided;
  into.overBound += from.overBound;
  if (from.largestFastError > into.largestFastError) {
    into.largestFastError = from.largestFastError;
    into.largestFastErrorAt = from.largestFastErrorAt;
  }
  if (from.nearestToHalfway < into.nearestToHalfway) {
    into.nearestToHalfway = from.nearestToHalfway;
    into.nearestToHalfwayAt = from.nearestToHalfwayAt;
  }
  into.hardCases.insert(into.hardCases.end(), from.hardCases.begin(), from.hardCases.end());
  into.reports.insert(into.reports.end(), from.reports.begin(), from.reports.end());
}

[[noreturn]] void Usage(const char* why) {
  std::fprintf(stderr, "diameter_power_exhaustive: %s\n", why);
  std::fprintf(stderr,
               "usage: diameter_power_exhaustive [--threads N] [--first BITS] [--last BITS] [--hard-cases FILE]"
               " [--exponent 4.87|16/3]\n");
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::uint32_t first = 0x00000001;  // the smallest positive single
  std::uint32_t last = 0x7F7FFFFF;   // the largest finite one
  const char* hardCasesFile = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) Usage("every option takes a value");
    const char* value = argv[++i];
    if (option == "--threads") threads = static_cast<unsigned>(std::strtoul(value, nullptr, 0));
    else if (option == "--first") first = static_cast<std::uint32_t>(std::strtoul(value, nullptr, 0));
    else if (option == "--last") last = static_cast<std::uint32_t>(std::strtoul(value, nullptr, 0));
    else if (option == "--hard-cases") hardCasesFile = value;
    else if (option == "--exponent" && std::string(value) == "4.87") gExponent = Exponent::k487;
    else if (option == "--exponent" && std::string(value) == "16/3") gExponent = Exponent::kSixteenThirds;
    else Usage(("unknown option " + option).c_str());
  }
  if (threads == 0 || first == 0 || last > 0x7F7FFFFF || first > last) Usage("bad range or thread count");
  if (!mpfr_buildopt_tls_p()) Usage("this MPFR is not thread-safe");

  const auto start = std::chrono::steady_clock::now();
  std::atomic<std::uint64_t> next{first};
  std::atomic<std::uint64_t> done{0};
  std::mutex mutex;
  Found all;
  const std::uint64_t total = std::uint64_t{last} - first + 1;
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      mpfr_t x, y, p;
      mpfr_inits2(53, x, y, p, static_cast<mpfr_ptr>(nullptr));
      mpfr_set_d(y, 5.333, MPFR_RNDN);
      Found found;
      for (;;) {
        const std::uint64_t from = next.fetch_add(kChunk);
        if (from > last) break;
        const std::uint64_t to = std::min<std::uint64_t>(from + kChunk - 1, last);
        Check(static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(to), found, x, y, p);
        const std::uint64_t now = done.fetch_add(to - from + 1) + (to - from + 1);
        const std::uint64_t step = total / 100 + 1;
        if (now / step != (now - (to - from + 1)) / step) {
          const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
          std::fprintf(stderr, "%5.1f %% after %.0f s\n", 100.0 * static_cast<double>(now) / static_cast<double>(total),
                       seconds);
        }
      }
      mpfr_clears(x, y, p, static_cast<mpfr_ptr>(nullptr));
      mpfr_free_cache();
      const std::lock_guard<std::mutex> lock(mutex);
      Merge(all, found);
    });
  }
  for (std::thread& w : workers) w.join();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::sort(all.hardCases.begin(), all.hardCases.end());
  for (const std::string& report : all.reports) std::printf("%s\n", report.c_str());
  std::printf("checked %" PRIu64 " singles from 0x%08" PRIx32 " to 0x%08" PRIx32 " on %u threads in %.0f s\n",
              all.checked, first, last, threads, seconds);
  std::printf("wrong: %" PRIu64 "\n", all.wrong);
  std::printf("accurate path undecided: %" PRIu64 "\n", all.accurateUndecided);
  std::printf("fast path undecided (hard cases): %zu\n", all.hardCases.size());
  std::printf("fast path errors above its bound: %" PRIu64 "\n", all.overBound);
  std::printf("largest fast path error: 2^%.2f of the power, at D = %a (0x%08" PRIx32 ")\n",
              std::log2(all.largestFastError), static_cast<double>(std::bit_cast<float>(all.largestFastErrorAt)),
              all.largestFastErrorAt);
  std::printf("nearest to a midpoint: 2^%.2f units in the last place, at D = %a (0x%08" PRIx32 ")\n",
              std::log2(all.nearestToHalfway), static_cast<double>(std::bit_cast<float>(all.nearestToHalfwayAt)),
              all.nearestToHalfwayAt);

  if (hardCasesFile) {
    std::FILE* out = std::fopen(hardCasesFile, "w");
    if (!out) Usage("cannot write the hard cases");
    if (gExponent == Exponent::k5333) {
      std::fprintf(out, "// The positive singles whose power the fast path of DiameterPower leaves to the\n");
      std::fprintf(out, "// accurate one (bit patterns), as diameter_power_exhaustive found them.\n");
    } else {
      std::fprintf(out, "// The positive singles whose power D^%s the fast path leaves to the accurate one\n",
                   gExponent == Exponent::k487 ? "4.87" : "(16/3)");
      std::fprintf(out, "// (bit patterns), as diameter_power_exhaustive --exponent found them.\n");
    }
    for (std::size_t i = 0; i < all.hardCases.size(); ++i)
      std::fprintf(out, "0x%08" PRIx32 ",%s", all.hardCases[i],
                   (i % 8 == 7 || i + 1 == all.hardCases.size()) ? "\n" : " ");
    std::fclose(out);
  }
  return all.wrong == 0 && all.accurateUndecided == 0 && all.overBound == 0 ? 0 : 1;
}
