// Searches for the inputs of the formulas' power that its fast path cannot
// round (those within 2^-70 of the middle between two doubles) and checks
// that the accurate path rounds each; writes them as FormulaPowerHardCases.inc
// lines to standard output, a summary to standard error. Opt-in: it takes
// minutes on several threads.
//   formula_power_search [--singles] [--decimals] [--random N] [--near-one N]
// --singles: every positive finite single (as the diameter is held) for the
//   diameter's exponents (4.87 and 16/3): proves them for every single D;
// --decimals: k / 10^j for k up to 2e6 and j from 0 to 9, for every exponent;
// --random N: N doubles per exponent, bit patterns at random (seeded);
// --near-one N: 1 + k 2^-52 and 1 - k 2^-53 for k up to N, for every exponent.
// Exit status 1 if the accurate path leaves any input undecided.
#include "calc/FormulaPower.h"
#include "calc/FormulaPowerTables.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace {

// As FormulaPowerTest.cpp's kExponents, in the same order.
const DoubleDouble kExponents[] = {{1.852, 0},     {1.85, 0}, {4.87, 0}, formula_power::kSixteenThirds,
                                   {-1 / 4.87, 0}, {5.333, 0}};
const char* const kNames[] = {"1.852", "1.85", "4.87", "16/3", "-1/4.87", "5.333"};

constexpr int kMostListed = 500;

struct Found {
  int exponent;
  std::uint64_t x;
};

std::mutex gLock;
std::vector<Found> gFound;
std::atomic<long> gUndecided{0};

void Examine(int k, double x) {
  using namespace formula_power;
  const Approximation fast = FastApproximation(x, kExponents[k]);
  double rounded = 0;
  if (RoundsAlike(fast.hi, fast.lo, kFastBound, rounded)) return;
  const Approximation accurate = AccurateApproximation(x, kExponents[k]);
  const bool nearOne = x > 1 - kNearOne && x < 1 + kNearOne;
  if (!RoundsAlike(accurate.hi, accurate.lo, kAccurateBound, rounded) &&
      !(nearOne && NearOneRoundsAlike(NearOneExcess(x, kExponents[k]), kNearOneBound, rounded))) {
    ++gUndecided;
    std::fprintf(stderr, "formula_power_search: the accurate path leaves x = %a, y = %s undecided\n", x, kNames[k]);
  }
  const std::lock_guard<std::mutex> hold(gLock);
  gFound.push_back({k, std::bit_cast<std::uint64_t>(x)});
}

// Runs body(i) for i in [0, count) on every core.
void Parallel(std::uint64_t count, const std::function<void(std::uint64_t)>& body) {
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back([&, t] {
      for (std::uint64_t i = t; i < count; i += threads) body(i);
    });
  for (std::thread& thread : pool) thread.join();
}

}  // namespace

int main(int argc, char** argv) {
  bool singles = false, decimals = false;
  long random = 0, nearOne = 0;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--singles")) singles = true;
    else if (!std::strcmp(argv[i], "--decimals")) decimals = true;
    else if (!std::strcmp(argv[i], "--random") && i + 1 < argc) random = std::atol(argv[++i]);
    else if (!std::strcmp(argv[i], "--near-one") && i + 1 < argc) nearOne = std::atol(argv[++i]);
    else {
      std::fprintf(stderr, "usage: formula_power_search [--singles] [--decimals] [--random N] [--near-one N]\n");
      return 2;
    }
  }
  constexpr int kCount = static_cast<int>(std::size(kExponents));
  if (singles)
    for (const int k : {2, 3})
      Parallel(std::uint64_t{0x7F7FFFFF} >> 8, [k](std::uint64_t block) {
        for (std::uint64_t b = 0; b < 256; ++b) {
          const std::uint64_t bits = (block << 8) + b + 1;
          Examine(k, static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(bits))));
        }
      });
  if (decimals)
    for (int k = 0; k < kCount; ++k)
      Parallel(2000000, [k](std::uint64_t m) {
        double scale = 1;
        for (int j = 0; j <= 9; ++j, scale *= 10) Examine(k, static_cast<double>(m + 1) / scale);
      });
  if (random > 0)
    for (int k = 0; k < kCount; ++k)
      Parallel(static_cast<std::uint64_t>(random) / 1024 + 1, [k](std::uint64_t block) {
        std::mt19937_64 engine(block * 131 + static_cast<std::uint64_t>(k));
        std::uniform_int_distribution<std::uint64_t> bits(1, 0x7FEFFFFFFFFFFFFF);
        for (int i = 0; i < 1024; ++i) Examine(k, std::bit_cast<double>(bits(engine)));
      });
  if (nearOne > 0)
    for (int k = 0; k < kCount; ++k)
      Parallel(static_cast<std::uint64_t>(nearOne), [k](std::uint64_t i) {
        Examine(k, 1 + static_cast<double>(i + 1) * 0x1p-52);
        Examine(k, 1 - static_cast<double>(i + 1) * 0x1p-53);
      });

  std::sort(gFound.begin(), gFound.end(), [](const Found& a, const Found& b) {
    return a.exponent != b.exponent ? a.exponent < b.exponent : a.x < b.x;
  });
  gFound.erase(std::unique(gFound.begin(), gFound.end(),
                           [](const Found& a, const Found& b) { return a.exponent == b.exponent && a.x == b.x; }),
               gFound.end());
  std::printf("// {exponent, x}: inputs whose power the fast path leaves to the accurate one, as\n");
  std::printf("// formula_power_search found them (see its comment for the families searched), at\n");
  std::printf("// most %d for each exponent, evenly spaced among those found.\n", kMostListed);
  int column = 0;
  for (int k = 0; k < kCount; ++k) {
    std::vector<Found> mine;
    for (const Found& f : gFound)
      if (f.exponent == k) mine.push_back(f);
    const std::size_t listed = std::min<std::size_t>(mine.size(), kMostListed);
    for (std::size_t i = 0; i < listed; ++i) {
      const Found& f = mine[i * mine.size() / listed];
      std::printf("{%d, 0x%016" PRIx64 "},%s", f.exponent, f.x, ++column % 4 == 0 ? "\n" : " ");
    }
  }
  if (column % 4 != 0) std::printf("\n");
  for (int k = 0; k < kCount; ++k)
    std::fprintf(stderr, "y = %s: %ld to the accurate path\n", kNames[k],
                 static_cast<long>(
                     std::count_if(gFound.begin(), gFound.end(), [k](const Found& f) { return f.exponent == k; })));
  std::fprintf(stderr, "%ld left undecided by the accurate path\n", gUndecided.load());
  return gUndecided > 0 ? 1 : 0;
}
