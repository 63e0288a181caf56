#include "platform/turned_draw.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/whole_number.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define HALLOWMERE_X86 1
#endif

namespace platform {
namespace {

// Two channels of a pixel at a time: red and blue, or alpha and green, each in 16 bits.
constexpr std::uint32_t kLanes = 0x00ff00ffu;

// a + (b - a) × w / 128 per channel.
inline std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  const std::uint32_t rb = (((a & kLanes) * (128 - w) + (b & kLanes) * w) >> 7) & kLanes;
  const std::uint32_t ag =
      ((((a >> 8) & kLanes) * (128 - w) + ((b >> 8) & kLanes) * w) >> 7) & kLanes;
  return rb | ag << 8;
}

// c × k / 255 per channel, rounded.
inline std::uint32_t Scale(std::uint32_t c, std::uint32_t k) {
  std::uint32_t rb = (c & kLanes) * k + 0x00800080u;
  rb = ((rb + ((rb >> 8) & kLanes)) >> 8) & kLanes;
  std::uint32_t ag = ((c >> 8) & kLanes) * k + 0x00800080u;
  ag = ((ag + ((ag >> 8) & kLanes)) >> 8) & kLanes;
  return rb | ag << 8;
}

// The four pixels a sample at tap (x0, y0) reads: top left, top right, bottom left, bottom
// right; clear outside the picture.
inline void Taps(const TurnedRows& t, int x0, int y0, std::uint32_t* q) {
  const int w = t.width, h = t.height;
  if (static_cast<unsigned>(x0) < static_cast<unsigned>(w - 1) &&
      static_cast<unsigned>(y0) < static_cast<unsigned>(h - 1)) {
    const std::uint32_t* p = t.src + static_cast<std::size_t>(y0) * static_cast<std::size_t>(w) +
                             static_cast<std::size_t>(x0);
    q[0] = p[0];
    q[1] = p[1];
    q[2] = p[w];
    q[3] = p[w + 1];
    return;
  }
  for (int i = 0; i < 4; ++i) {
    const int x = x0 + (i & 1), y = y0 + (i >> 1);
    q[i] = x < 0 || y < 0 || x >= w || y >= h
               ? 0
               : t.src[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                       static_cast<std::size_t>(x)];
  }
}

// One pixel: the sample from its taps, faded, over what is there.
inline std::uint32_t Over(const std::uint32_t* q, std::uint32_t u, std::uint32_t v,
                          std::uint32_t fade, std::uint32_t under) {
  const std::uint32_t fx = (u >> 9) & 127, fy = (v >> 9) & 127;
  std::uint32_t c = Lerp(Lerp(q[0], q[1], fx), Lerp(q[2], q[3], fx), fy);
  if (fade < 255) c = Scale(c, fade);
  const std::uint32_t a = c >> 24;
  if (a == 255) return c;
  if (c == 0) return under;
  return c + Scale(under, 255 - a);
}

// Positions step in unsigned arithmetic, which wraps where a step past a row's end would
// overflow; the bits are those of the signed position.
inline int Whole(std::uint32_t fixed) { return static_cast<std::int32_t>(fixed) >> 16; }

void ScalarPixels(const TurnedRows& t, std::uint32_t* out, int count, std::uint32_t u,
                  std::uint32_t v) {
  const auto du = static_cast<std::uint32_t>(t.du), dv = static_cast<std::uint32_t>(t.dv);
  for (int k = 0; k < count; ++k, u += du, v += dv) {
    const int x0 = Whole(u), y0 = Whole(v);
    if (x0 < -1 || y0 < -1 || x0 >= t.width || y0 >= t.height) continue;
    std::uint32_t q[4];
    Taps(t, x0, y0, q);
    if ((q[0] | q[1] | q[2] | q[3]) == 0) continue;
    out[k] = Over(q, u, v, t.fade, out[k]);
  }
}

std::uint32_t* RowPixels(const TurnedRows& t, int r) {
  return t.pixels + static_cast<std::size_t>(t.top + r) * t.stride +
         static_cast<std::size_t>(t.xa[r]);
}

void ScalarRows(const TurnedRows& t) {
  for (int r = 0; r < t.rows; ++r) {
    ScalarPixels(t, RowPixels(t, r), t.xb[r] - t.xa[r], static_cast<std::uint32_t>(t.u[r]),
                 static_cast<std::uint32_t>(t.v[r]));
  }
}

// Row r of the spans, its start positions (uRow, vRow) at pixel x0 in 32.32.
inline void RowSpan(RowSpans& s, int r, std::int64_t uRow, std::int64_t vRow) {
  // Held to a pixel past the quad's box either way, so that the positions stay in range.
  const double left = s.x0 - 1.0, right = s.x1 + 1.0;
  int xa = s.x0, xb = s.x0;
  if (s.lo[r] <= s.hi[r]) {
    xa = std::max(s.x0, CeilWhole(std::clamp(s.lo[r] - 0.5, left, right)));
    xb = std::min(s.x1, FloorWhole(std::clamp(s.hi[r] - 0.5, left, right)) + 1);
    if (xb <= xa) {
      xa = xb = s.x0;
    } else {
      if (s.first < 0) s.first = r;
      s.last = r;
    }
  }
  s.xa[r] = xa;
  s.xb[r] = xb;
  // C++20 shifts a negative number arithmetically; the result lies within 16.16's range (the
  // canvas keeps every position of the quad's box there).
  const std::int64_t dx = xa - s.x0;
  s.u[r] = static_cast<std::int32_t>((uRow + s.ux * dx) >> 16);
  s.v[r] = static_cast<std::int32_t>((vRow + s.vx * dx) >> 16);
}

void ScalarRowSpans(RowSpans& s, int from) {
  std::int64_t uRow = s.u0 + s.uy * from, vRow = s.v0 + s.vy * from;
  for (int r = from; r < s.rows; ++r, uRow += s.uy, vRow += s.vy) RowSpan(s, r, uRow, vRow);
}

#ifdef HALLOWMERE_X86

// Per 16-bit channel: a + (b - a) × w / 128, and c × k / 255 rounded, as the scalar loop does.
inline __m128i Lerp16(__m128i a, __m128i b, __m128i w) {
  const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(128), w);
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, rest), _mm_mullo_epi16(b, w)), 7);
}
inline __m128i Scale16(__m128i c, __m128i k) {
  const __m128i t = _mm_add_epi16(_mm_mullo_epi16(c, k), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Two pixels (one half of four) in 16-bit channels.
inline __m128i Over2(__m128i tl, __m128i tr, __m128i bl, __m128i br, __m128i wx, __m128i wy,
                     __m128i under, __m128i fade, bool fading) {
  __m128i c = Lerp16(Lerp16(tl, tr, wx), Lerp16(bl, br, wx), wy);
  if (fading) c = Scale16(c, fade);
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, 0xff), 0xff);
  return _mm_add_epi16(c, Scale16(under, _mm_sub_epi16(_mm_set1_epi16(255), a)));
}

// Four pixels: taps as 0xAARRGGBB, weights 0-127 in 32-bit lanes.
inline __m128i Over4(__m128i tl, __m128i tr, __m128i bl, __m128i br, __m128i fx, __m128i fy,
                     __m128i under, __m128i fade, bool fading) {
  const __m128i z = _mm_setzero_si128();
  const __m128i wx = _mm_or_si128(fx, _mm_slli_epi32(fx, 16));
  const __m128i wy = _mm_or_si128(fy, _mm_slli_epi32(fy, 16));
  const __m128i lo =
      Over2(_mm_unpacklo_epi8(tl, z), _mm_unpacklo_epi8(tr, z), _mm_unpacklo_epi8(bl, z),
            _mm_unpacklo_epi8(br, z), _mm_unpacklo_epi32(wx, wx), _mm_unpacklo_epi32(wy, wy),
            _mm_unpacklo_epi8(under, z), fade, fading);
  const __m128i hi =
      Over2(_mm_unpackhi_epi8(tl, z), _mm_unpackhi_epi8(tr, z), _mm_unpackhi_epi8(bl, z),
            _mm_unpackhi_epi8(br, z), _mm_unpackhi_epi32(wx, wx), _mm_unpackhi_epi32(wy, wy),
            _mm_unpackhi_epi8(under, z), fade, fading);
  return _mm_packus_epi16(lo, hi);
}

// Four pixels at a time; the taps are read one pixel at a time (SSE2 has no gather).
void Sse2Rows(const TurnedRows& t) {
  const auto du = static_cast<std::uint32_t>(t.du), dv = static_cast<std::uint32_t>(t.dv);
  const __m128i stepU =
      _mm_setr_epi32(0, static_cast<int>(du), static_cast<int>(2 * du), static_cast<int>(3 * du));
  const __m128i stepV =
      _mm_setr_epi32(0, static_cast<int>(dv), static_cast<int>(2 * dv), static_cast<int>(3 * dv));
  const __m128i seven = _mm_set1_epi32(127);
  const __m128i fade = _mm_set1_epi16(static_cast<short>(t.fade));
  const bool fading = t.fade < 255;
  for (int r = 0; r < t.rows; ++r) {
    std::uint32_t* out = RowPixels(t, r);
    const int n = t.xb[r] - t.xa[r];
    auto u = static_cast<std::uint32_t>(t.u[r]), v = static_cast<std::uint32_t>(t.v[r]);
    int k = 0;
    for (; k + 4 <= n; k += 4, u += 4 * du, v += 4 * dv) {
      const __m128i U = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(u)), stepU);
      const __m128i V = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(v)), stepV);
      alignas(16) std::int32_t xs[4], ys[4];
      alignas(16) std::uint32_t q[4][4];  // tap, lane
      _mm_store_si128(reinterpret_cast<__m128i*>(xs), _mm_srai_epi32(U, 16));
      _mm_store_si128(reinterpret_cast<__m128i*>(ys), _mm_srai_epi32(V, 16));
      std::uint32_t any = 0;
      for (int lane = 0; lane < 4; ++lane) {
        std::uint32_t taps[4] = {0, 0, 0, 0};
        const int x0 = xs[lane], y0 = ys[lane];
        if (x0 >= -1 && y0 >= -1 && x0 < t.width && y0 < t.height) Taps(t, x0, y0, taps);
        for (int i = 0; i < 4; ++i) q[i][lane] = taps[i];
        any |= taps[0] | taps[1] | taps[2] | taps[3];
      }
      if (any == 0) continue;
      const auto tap = [&](int i) {
        return _mm_load_si128(reinterpret_cast<const __m128i*>(q[i]));
      };
      const __m128i fx = _mm_and_si128(_mm_srli_epi32(U, 9), seven);
      const __m128i fy = _mm_and_si128(_mm_srli_epi32(V, 9), seven);
      auto* at = reinterpret_cast<__m128i*>(out + k);
      _mm_storeu_si128(
          at, Over4(tap(0), tap(1), tap(2), tap(3), fx, fy, _mm_loadu_si128(at), fade, fading));
    }
    ScalarPixels(t, out + k, n - k, u, v);
  }
}

#define HALLOWMERE_AVX2 __attribute__((target("avx2")))

// The constants of the eight-pixel loops, kept in memory so that each is read where it is used
// rather than built again in a register.
struct Consts8 {
  __m256i lane, stepU, stepV, step8U, step8V;
  __m256i fade;
  __m256i seven2;            // 127 in both halves of each lane
  __m256i by255AndOne;       // 16-bit multipliers 255 and 1
  __m256i weightBias;        // 128 in 32 bits
  __m256i spreadX, spreadY;  // bytes of a lane's weights spread to the 64 bits of its pair
  __m256i byChannel;         // a pair's bytes as (left, right) per channel
  __m256i signFlip;          // 0x80 in every byte
  __m256i low7;              // 127 in 16 bits
  __m256i alphaWords;        // each pixel's alpha word spread to its four channels
  __m256i all255, half;      // 255 and 128 in 16 bits
  __m256i by257;
  __m256i alpha;  // 0xff000000 in 32 bits
  HALLOWMERE_AVX2 explicit Consts8(const TurnedRows& t)
      : lane(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)),
        stepU(_mm256_mullo_epi32(_mm256_set1_epi32(t.du), lane)),
        stepV(_mm256_mullo_epi32(_mm256_set1_epi32(t.dv), lane)),
        step8U(_mm256_set1_epi32(static_cast<int>(8 * static_cast<std::uint32_t>(t.du)))),
        step8V(_mm256_set1_epi32(static_cast<int>(8 * static_cast<std::uint32_t>(t.dv)))),
        fade(_mm256_set1_epi16(static_cast<short>(t.fade))),
        seven2(_mm256_set1_epi32(127 | 127 << 16)),
        by255AndOne(_mm256_set1_epi32(255 | 1 << 16)),
        weightBias(_mm256_set1_epi32(128)),
        spreadX(_mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 0, 1, 0, 1, 0, 1,
                                 0, 1, 4, 5, 4, 5, 4, 5, 4, 5)),
        spreadY(_mm256_setr_epi8(2, 3, 2, 3, 2, 3, 2, 3, 6, 7, 6, 7, 6, 7, 6, 7, 2, 3, 2, 3, 2, 3,
                                 2, 3, 6, 7, 6, 7, 6, 7, 6, 7)),
        byChannel(_mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0, 4, 1, 5,
                                   2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15)),
        signFlip(_mm256_set1_epi8(static_cast<char>(0x80))),
        low7(_mm256_set1_epi16(127)),
        alphaWords(_mm256_setr_epi8(6, -1, 6, -1, 6, -1, 6, -1, 14, -1, 14, -1, 14, -1, 14, -1, 6,
                                    -1, 6, -1, 6, -1, 6, -1, 14, -1, 14, -1, 14, -1, 14, -1)),
        all255(_mm256_set1_epi16(255)),
        half(_mm256_set1_epi16(128)),
        by257(_mm256_set1_epi16(257)),
        alpha(_mm256_set1_epi32(static_cast<int>(0xff000000u))) {
    // Hidden from the compiler, which would otherwise build each one again where it is used.
    for (__m256i* c : {&seven2, &by255AndOne, &weightBias, &spreadX, &spreadY, &byChannel,
                       &signFlip, &low7, &alphaWords, &all255, &half, &by257, &alpha}) {
      asm("" : "+x"(*c));
    }
  }
};

// Per 16-bit channel: a + (b - a) × w / 128 rounded down, which is the scalar loop's
// (a × (128 - w) + b × w) / 128 (the 128 × a divides exactly).
HALLOWMERE_AVX2 inline __m256i Lerp16x(__m256i a, __m256i b, __m256i w) {
  return _mm256_add_epi16(a, _mm256_srai_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(b, a), w), 7));
}
// c × k / 255 rounded, as (t + t / 256) / 256 with t = c × k + 128, which is t × 257 / 65536.
HALLOWMERE_AVX2 inline __m256i Scale16x(const Consts8& k, __m256i c, __m256i by) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(c, by), k.half), k.by257);
}
// Four samples in 16-bit channels less 128 faded, and (unless every one is opaque) over what is
// there; less 128 again. The lower byte of an alpha less 128 is the alpha with its top bit
// flipped, so flipping the other seven gives 255 less the alpha.
template <bool kFading>
HALLOWMERE_AVX2 inline __m256i Blend4x(const Consts8& k, __m256i c, __m256i under, bool opaque) {
  if (kFading) {
    c = Scale16x(k, _mm256_add_epi16(c, k.half), k.fade);
    const __m256i rest = _mm256_sub_epi16(k.all255, _mm256_shuffle_epi8(c, k.alphaWords));
    return _mm256_sub_epi16(_mm256_add_epi16(c, Scale16x(k, under, rest)), k.half);
  }
  if (opaque) return c;
  const __m256i rest = _mm256_xor_si256(_mm256_shuffle_epi8(c, k.alphaWords), k.low7);
  return _mm256_add_epi16(c, Scale16x(k, under, rest));
}
// The taps of eight samples. Each row's two taps are read as one pair of pixels, its left
// column held to [0, width - 2] and its rows to the picture, so every read lies inside it; a tap
// off the picture then comes out clear. Pairs are read one at a time: a gather costs more.
struct Taps8 {
  __m256i tl, tr, bl, br;
};
// One pair of neighbouring pixels, at place `at`, in the low 64 bits.
inline __m128i Pair(const std::uint32_t* src, std::int32_t at) {
  return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + at));
}
// Two pairs, at places `a` and `b`.
inline __m128i Pairs2(const std::uint32_t* src, std::uint32_t a, std::uint32_t b) {
  const __m128i lo = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + a));
  return _mm_castps_si128(
      _mm_loadh_pi(_mm_castsi128_ps(lo), reinterpret_cast<const __m64*>(src + b)));
}
HALLOWMERE_AVX2 inline __m256i Pairs4(const std::uint32_t* src, const std::uint32_t* at) {
  return _mm256_inserti128_si256(_mm256_castsi128_si256(Pairs2(src, at[0], at[1])),
                                 Pairs2(src, at[2], at[3]), 1);
}
// The left and right pixels of eight pairs read as two vectors of four.
HALLOWMERE_AVX2 inline void Split(__m256i p03, __m256i p47, __m256i* left, __m256i* right) {
  const __m256 a = _mm256_castsi256_ps(p03), b = _mm256_castsi256_ps(p47);
  // Within each half: pairs 0, 1, 4, 5 | 2, 3, 6, 7; put back in order.
  *left = _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(a, b, 0x88)), 0xd8);
  *right = _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(a, b, 0xdd)), 0xd8);
}
// a where `first`, b where `second`, clear elsewhere or outside `in`.
HALLOWMERE_AVX2 inline __m256i Pick(__m256i in, __m256i first, __m256i a, __m256i second,
                                    __m256i b) {
  return _mm256_and_si256(in,
                          _mm256_or_si256(_mm256_and_si256(first, a), _mm256_and_si256(second, b)));
}
HALLOWMERE_AVX2 inline Taps8 Fetch8(const TurnedRows& t, __m256i x0, __m256i y0, __m256i live) {
  const __m256i zero = _mm256_setzero_si256(), one = _mm256_set1_epi32(1);
  const __m256i w = _mm256_set1_epi32(t.width);
  const __m256i hMinus1 = _mm256_set1_epi32(t.height - 1);
  const __m256i xr = _mm256_max_epi32(zero, _mm256_min_epi32(x0, _mm256_set1_epi32(t.width - 2)));
  const __m256i y1 = _mm256_add_epi32(y0, one);
  const __m256i yt = _mm256_max_epi32(zero, _mm256_min_epi32(y0, hMinus1));
  const __m256i yb = _mm256_max_epi32(zero, _mm256_min_epi32(y1, hMinus1));
  const __m256i atLeft = _mm256_cmpeq_epi32(x0, xr);  // x0 in the pair
  alignas(32) std::uint32_t top[8], bottom[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(top),
                     _mm256_add_epi32(_mm256_mullo_epi32(yt, w), xr));
  __m256i topL, topR, botL, botR;
  Split(Pairs4(t.src, top), Pairs4(t.src, top + 4), &topL, &topR);
  // Every sample inside the picture, as most are: the pairs are the taps, the lower ones a row on.
  const __m256i inside =
      _mm256_and_si256(_mm256_and_si256(atLeft, live),
                       _mm256_and_si256(_mm256_cmpeq_epi32(y0, yt), _mm256_cmpeq_epi32(y1, yb)));
  if (_mm256_movemask_epi8(inside) == -1) {
    const std::uint32_t* below = t.src + t.width;  // the picture has two rows at least
    Split(Pairs4(below, top), Pairs4(below, top + 4), &botL, &botR);
    return {topL, topR, botL, botR};
  }
  _mm256_store_si256(reinterpret_cast<__m256i*>(bottom),
                     _mm256_add_epi32(_mm256_mullo_epi32(yb, w), xr));
  Split(Pairs4(t.src, bottom), Pairs4(t.src, bottom + 4), &botL, &botR);
  // Which pixel of the pair each tap is, if either; rows off the picture give nothing.
  const __m256i pastLeft = _mm256_cmpeq_epi32(x0, _mm256_add_epi32(xr, one));    // x0 = width - 1
  const __m256i beforeLeft = _mm256_cmpeq_epi32(_mm256_add_epi32(x0, one), xr);  // x0 = -1
  const __m256i topIn = _mm256_and_si256(live, _mm256_cmpeq_epi32(y0, yt));
  const __m256i botIn = _mm256_and_si256(live, _mm256_cmpeq_epi32(y1, yb));
  return {Pick(topIn, atLeft, topL, pastLeft, topR), Pick(topIn, atLeft, topR, beforeLeft, topL),
          Pick(botIn, atLeft, botL, pastLeft, botR), Pick(botIn, atLeft, botR, beforeLeft, botL)};
}

// The weights of eight samples from their positions, per sample in 32 bits: the bytes
// (128 - fx, fx) below, fy above (fx and fy are bits 9-15 of the positions). 255 × fx + 128 is
// those two bytes.
HALLOWMERE_AVX2 inline __m256i Weights(const Consts8& k, __m256i U, __m256i V) {
  const __m256i f = _mm256_and_si256(
      _mm256_blend_epi16(_mm256_srli_epi32(U, 9), _mm256_slli_epi32(V, 7), 0xaa), k.seven2);
  return _mm256_add_epi32(_mm256_mullo_epi16(f, k.by255AndOne), k.weightBias);
}
// Samples inside the picture, four to a vector, each as its pair of taps in 64 bits, less 128.
// The horizontal step is one multiply-add of byte pairs: the weights (128 - fx, fx) as unsigned
// bytes against the taps less 128 as signed ones. That sum is the scalar loop's less 128 × 128,
// so shifted down it is the scalar loop's less 128; the vertical step and the blend keep the 128
// off, and the bytes are put right when packed.
HALLOWMERE_AVX2 inline __m256i Across(const Consts8& k, __m256i pairs, __m256i weights) {
  const __m256i signedTaps = _mm256_xor_si256(_mm256_shuffle_epi8(pairs, k.byChannel), k.signFlip);
  return _mm256_srai_epi16(_mm256_maddubs_epi16(weights, signedTaps), 7);
}
// Eight samples from their pairs of taps (samples 0-3 and 4-7, upper and lower rows), over
// `under`.
template <bool kFading>
HALLOWMERE_AVX2 inline __m256i FromPairs(const Consts8& k, __m256i top03, __m256i top47,
                                         __m256i bot03, __m256i bot47, __m256i weights,
                                         __m256i under) {
  // Taps all opaque and no fade: the sample is opaque and covers what is there.
  const bool opaque =
      !kFading && _mm256_testc_si256(_mm256_and_si256(_mm256_and_si256(top03, top47),
                                                      _mm256_and_si256(bot03, bot47)),
                                     k.alpha);
  // Each sample's weights where its pair lies: samples 0, 1 | 2, 3, then 4, 5 | 6, 7.
  const __m256i w03 = _mm256_permute4x64_epi64(weights, 0x50);
  const __m256i w47 = _mm256_permute4x64_epi64(weights, 0xfa);
  const __m256i wx03 = _mm256_shuffle_epi8(w03, k.spreadX);
  const __m256i wx47 = _mm256_shuffle_epi8(w47, k.spreadX);
  const __m256i c03 =
      Lerp16x(Across(k, top03, wx03), Across(k, bot03, wx03), _mm256_shuffle_epi8(w03, k.spreadY));
  const __m256i c47 =
      Lerp16x(Across(k, top47, wx47), Across(k, bot47, wx47), _mm256_shuffle_epi8(w47, k.spreadY));
  __m256i u03 = c03, u47 = c47;
  if (!opaque) {
    u03 = _mm256_cvtepu8_epi16(_mm256_castsi256_si128(under));
    u47 = _mm256_cvtepu8_epi16(_mm256_extracti128_si256(under, 1));
  }
  // Packed less 128 as signed bytes (saturating just as packing the bytes unsigned would), then
  // the top bit flipped back. Packing works
  // within each half: samples 0, 1, 4, 5 | 2, 3, 6, 7; put back in order.
  const __m256i packed = _mm256_packs_epi16(Blend4x<kFading>(k, c03, u03, opaque),
                                            Blend4x<kFading>(k, c47, u47, opaque));
  return _mm256_permute4x64_epi64(_mm256_xor_si256(packed, k.signFlip), 0xd8);
}
// Left and right taps of eight samples as the pairs of samples 0-3 and 4-7.
HALLOWMERE_AVX2 inline void ToPairs(__m256i left, __m256i right, __m256i* p03, __m256i* p47) {
  const __m256i lo = _mm256_unpacklo_epi32(left, right), hi = _mm256_unpackhi_epi32(left, right);
  *p03 = _mm256_permute2x128_si256(lo, hi, 0x20);
  *p47 = _mm256_permute2x128_si256(lo, hi, 0x31);
}

// Eight samples from their pairs of taps over the `left` pixels from `out` on (fewer than eight:
// the rest masked off); nothing is read or written when every tap is clear.
template <bool kFading>
HALLOWMERE_AVX2 inline void StoreOver(const Consts8& k, std::uint32_t* out, int left, __m256i top03,
                                      __m256i top47, __m256i bot03, __m256i bot47,
                                      __m256i weights) {
  const __m256i any = _mm256_or_si256(_mm256_or_si256(top03, top47), _mm256_or_si256(bot03, bot47));
  if (_mm256_testz_si256(any, any)) return;
  int* px = reinterpret_cast<int*>(out);
  if (left >= 8) {
    auto* at8 = reinterpret_cast<__m256i*>(px);
    _mm256_storeu_si256(
        at8, FromPairs<kFading>(k, top03, top47, bot03, bot47, weights, _mm256_loadu_si256(at8)));
  } else {
    const __m256i live = _mm256_cmpgt_epi32(_mm256_set1_epi32(left), k.lane);
    _mm256_maskstore_epi32(px, live,
                           FromPairs<kFading>(k, top03, top47, bot03, bot47, weights,
                                              _mm256_maskload_epi32(px, live)));
  }
}

// Eight pixels at a time from a picture with a clear rim: every tap is read clamped to the picture
// (a tap clamped into the rim reads as clear as the one off the picture it stands for), so the
// edges take the same steps as the middle. Lanes past the row's end are masked off.
template <bool kFading>
HALLOWMERE_AVX2 void Avx2RimRows(const TurnedRows& t) {
  const Consts8 k(t);
  // Row and column in 16 bits each, the row below: clamped in one step each way, and one
  // multiply-add gives row × width + column.
  const __m256i lastTaps = _mm256_set1_epi32((t.height - 2) | (t.width - 2) << 16);
  const __m256i widthAndOne = _mm256_set1_epi32(t.width | 1 << 16);
  const __m256i zero = _mm256_setzero_si256();
  // Held here: the stores to the canvas might otherwise be taken to change them.
  const std::uint32_t* const src = t.src;
  const std::uint32_t* const below = src + t.width;
  std::uint32_t* const pixels = t.pixels;
  const std::size_t stride = t.stride;
  const int top = t.top, rows = t.rows;
  const int *const xa = t.xa, *const xb = t.xb;
  const std::int32_t *const us = t.u, *const vs = t.v;
  for (int r = 0; r < rows; ++r) {
    std::uint32_t* out =
        pixels + static_cast<std::size_t>(top + r) * stride + static_cast<std::size_t>(xa[r]);
    const int n = xb[r] - xa[r];
    __m256i U = _mm256_add_epi32(_mm256_set1_epi32(us[r]), k.stepU);
    __m256i V = _mm256_add_epi32(_mm256_set1_epi32(vs[r]), k.stepV);
    for (int left = n; left > 0; left -= 8, out += 8, U = _mm256_add_epi32(U, k.step8U),
             V = _mm256_add_epi32(V, k.step8V)) {
      const __m256i xy = _mm256_max_epi16(
          zero, _mm256_min_epi16(_mm256_blend_epi16(_mm256_srli_epi32(V, 16), U, 0xaa), lastTaps));
      alignas(32) std::uint32_t at[8];
      _mm256_store_si256(reinterpret_cast<__m256i*>(at), _mm256_madd_epi16(xy, widthAndOne));
      const __m256i top03 = Pairs4(src, at), top47 = Pairs4(src, at + 4);
      const __m256i bot03 = Pairs4(below, at), bot47 = Pairs4(below, at + 4);
      StoreOver<kFading>(k, out, left, top03, top47, bot03, bot47, Weights(k, U, V));
    }
  }
}

// Eight pixels at a time; lanes past the row's end are masked off.
template <bool kFading>
HALLOWMERE_AVX2 void Avx2EdgeRows(const TurnedRows& t) {
  const Consts8 k(t);
  const __m256i w = _mm256_set1_epi32(t.width), minus1 = _mm256_set1_epi32(-1);
  const __m256i w1 = _mm256_set1_epi32(t.width - 1), h1 = _mm256_set1_epi32(t.height - 1);
  const std::uint32_t* const below = t.src + t.width;
  for (int r = 0; r < t.rows; ++r) {
    std::uint32_t* out = RowPixels(t, r);
    const int n = t.xb[r] - t.xa[r];
    __m256i U = _mm256_add_epi32(_mm256_set1_epi32(t.u[r]), k.stepU);
    __m256i V = _mm256_add_epi32(_mm256_set1_epi32(t.v[r]), k.stepV);
    for (int left = n; left > 0; left -= 8, out += 8, U = _mm256_add_epi32(U, k.step8U),
             V = _mm256_add_epi32(V, k.step8V)) {
      const __m256i live = _mm256_cmpgt_epi32(_mm256_set1_epi32(left), k.lane);
      const __m256i x0 = _mm256_srai_epi32(U, 16), y0 = _mm256_srai_epi32(V, 16);
      const __m256i inside = _mm256_and_si256(
          _mm256_and_si256(_mm256_cmpgt_epi32(x0, minus1), _mm256_cmpgt_epi32(w1, x0)),
          _mm256_and_si256(_mm256_cmpgt_epi32(y0, minus1), _mm256_cmpgt_epi32(h1, y0)));
      __m256i top03, top47, bot03, bot47;
      if (left >= 8 && _mm256_movemask_epi8(inside) == -1) {
        // Every sample inside the picture, as most are: the pairs are the taps, the lower ones a
        // row on.
        alignas(32) std::uint32_t at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at),
                           _mm256_add_epi32(_mm256_mullo_epi32(y0, w), x0));
        top03 = Pairs4(t.src, at);
        top47 = Pairs4(t.src, at + 4);
        bot03 = Pairs4(below, at);
        bot47 = Pairs4(below, at + 4);
      } else {
        const Taps8 q = Fetch8(t, x0, y0, live);
        ToPairs(q.tl, q.tr, &top03, &top47);
        ToPairs(q.bl, q.br, &bot03, &bot47);
      }
      StoreOver<kFading>(k, out, left, top03, top47, bot03, bot47, Weights(k, U, V));
    }
  }
}

HALLOWMERE_AVX2 void Avx2Rows(const TurnedRows& t) {
  const bool fading = t.fade < 255;
  if (t.clearRim && t.width >= 4 && t.height >= 4) {
    fading ? Avx2RimRows<true>(t) : Avx2RimRows<false>(t);
  } else if (t.width < 2) {
    ScalarRows(t);
  } else {
    fading ? Avx2EdgeRows<true>(t) : Avx2EdgeRows<false>(t);
  }
}

// A compare's mask of four doubles as 32-bit -1 or 0.
HALLOWMERE_AVX2 inline __m128i WholeMask(__m256d mask) {
  return _mm256_cvttpd_epi32(_mm256_and_pd(mask, _mm256_set1_pd(-1.0)));
}
// The 16.16 positions of four rows' first pixels, bits 16-47 of the 32.32 sums: the rows' starts
// at pixel x0 and the step across (as its upper, signed, and lower 32 bits) times dx, which is
// under 2^31.
HALLOWMERE_AVX2 inline __m128i RowStarts(__m256i row, __m256i high, __m256i low, __m256i dx) {
  const __m256i step = _mm256_add_epi64(_mm256_slli_epi64(_mm256_mul_epi32(high, dx), 32),
                                        _mm256_mul_epu32(low, dx));
  return _mm256_castsi256_si128(
      _mm256_permutevar8x32_epi32(_mm256_srli_epi64(_mm256_add_epi64(row, step), 16),
                                  _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6)));
}

// Four rows at a time, the rest one at a time.
HALLOWMERE_AVX2 void Avx2RowSpans(RowSpans& s) {
  const __m256d half = _mm256_set1_pd(0.5);
  const __m256d left = _mm256_set1_pd(s.x0 - 1.0), right = _mm256_set1_pd(s.x1 + 1.0);
  const __m128i x0 = _mm_set1_epi32(s.x0), x1 = _mm_set1_epi32(s.x1), one = _mm_set1_epi32(1);
  const __m256i uxHigh = _mm256_set1_epi64x(s.ux >> 32),
                uxLow = _mm256_set1_epi64x(s.ux & 0xffffffff);
  const __m256i vxHigh = _mm256_set1_epi64x(s.vx >> 32),
                vxLow = _mm256_set1_epi64x(s.vx & 0xffffffff);
  __m256i uRow = _mm256_setr_epi64x(s.u0, s.u0 + s.uy, s.u0 + 2 * s.uy, s.u0 + 3 * s.uy);
  __m256i vRow = _mm256_setr_epi64x(s.v0, s.v0 + s.vy, s.v0 + 2 * s.vy, s.v0 + 3 * s.vy);
  const __m256i uDown = _mm256_set1_epi64x(4 * s.uy), vDown = _mm256_set1_epi64x(4 * s.vy);
  int r = 0;
  for (; r + 4 <= s.rows; r += 4) {
    const __m256d lo = _mm256_loadu_pd(s.lo + r), hi = _mm256_loadu_pd(s.hi + r);
    const __m256d a = _mm256_min_pd(_mm256_max_pd(_mm256_sub_pd(lo, half), left), right);
    const __m256d b = _mm256_min_pd(_mm256_max_pd(_mm256_sub_pd(hi, half), left), right);
    const __m128i ai = _mm256_cvttpd_epi32(a), bi = _mm256_cvttpd_epi32(b);
    const __m128i ceil =
        _mm_sub_epi32(ai, WholeMask(_mm256_cmp_pd(a, _mm256_cvtepi32_pd(ai), _CMP_GT_OQ)));
    const __m128i floor =
        _mm_add_epi32(bi, WholeMask(_mm256_cmp_pd(b, _mm256_cvtepi32_pd(bi), _CMP_LT_OQ)));
    __m128i xa = _mm_max_epi32(x0, ceil), xb = _mm_min_epi32(x1, _mm_add_epi32(floor, one));
    const __m128i drawn =
        _mm_and_si128(WholeMask(_mm256_cmp_pd(lo, hi, _CMP_LE_OQ)), _mm_cmpgt_epi32(xb, xa));
    xa = _mm_blendv_epi8(x0, xa, drawn);
    xb = _mm_blendv_epi8(x0, xb, drawn);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(s.xa + r), xa);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(s.xb + r), xb);
    if (const int rows = _mm_movemask_ps(_mm_castsi128_ps(drawn))) {
      if (s.first < 0) s.first = r + __builtin_ctz(static_cast<unsigned>(rows));
      s.last = r + 31 - __builtin_clz(static_cast<unsigned>(rows));
    }
    const __m256i dx = _mm256_cvtepi32_epi64(_mm_sub_epi32(xa, x0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(s.u + r), RowStarts(uRow, uxHigh, uxLow, dx));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(s.v + r), RowStarts(vRow, vxHigh, vxLow, dx));
    uRow = _mm256_add_epi64(uRow, uDown);
    vRow = _mm256_add_epi64(vRow, vDown);
  }
  ScalarRowSpans(s, r);
}

// Two pixels of an upright copy, each channel in 32 bits: from the blended row `line`, at the
// places `at` of their left columns, with their weights `by`.
HALLOWMERE_AVX2 inline __m256i Two(const std::uint16_t* line, const std::int32_t* at,
                                   const std::uint32_t* by, __m256i byChannel) {
  const __m256i taps =
      _mm256_shuffle_epi8(_mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(line + at[1] * 4),
                                              reinterpret_cast<const __m128i*>(line + at[0] * 4)),
                          byChannel);  // left and right tap of each channel side by side
  return _mm256_srai_epi32(
      _mm256_madd_epi16(taps, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(by))), 14);
}

// The rows of an upright copy: each canvas row from two picture rows blended into one row of
// 16-bit channels (only the columns it reads), then each pixel from two neighbours of that row.
HALLOWMERE_AVX2 void Avx2UprightCopy(const UprightCopy& c, const std::vector<std::int32_t>& column,
                                     int first, int last) {
  // Per pixel: its left column's place in the blended row, and its weights (128 - fx, fx) four
  // times over, one pair per channel.
  const auto wide = static_cast<std::size_t>(c.wide);
  thread_local std::vector<std::uint32_t> weights;
  thread_local std::vector<std::int32_t> at;
  thread_local std::vector<std::uint16_t> blended;
  weights.resize(wide * 4);
  at.resize(wide);
  for (std::size_t k = 0; k < wide; ++k) {
    const auto fx = (static_cast<std::uint32_t>(column[k]) >> 9) & 127;
    at[k] = (column[k] >> 16) - first;
    for (std::size_t i = 0; i < 4; ++i) weights[k * 4 + i] = fx << 16 | (128 - fx);
  }
  const int span = last - first + 1;  // columns read, the right taps included
  blended.resize(static_cast<std::size_t>(span) * 4 + 16);
  const __m256i byChannel = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15,
                                             0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
  const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  auto y = static_cast<std::uint32_t>(c.y);
  for (int row = 0; row < c.high; ++row, y += static_cast<std::uint32_t>(c.stepY)) {
    const int y0 = static_cast<std::int32_t>(y) >> 16;
    const auto wb = static_cast<std::uint16_t>((y >> 9) & 127);
    const auto wt = static_cast<std::uint16_t>(128 - wb);
    const std::uint32_t* top = c.src + static_cast<std::size_t>(y0) * c.width + first;
    const std::uint32_t* bottom = wb ? top + c.width : top;
    const __m256i wtv = _mm256_set1_epi16(static_cast<short>(wt));
    const __m256i wbv = _mm256_set1_epi16(static_cast<short>(wb));
    int j = 0;
    if (wb) {
      // Eight pixels a step: each byte of the upper row beside the one below it, times the
      // weights (both below 128 here, as the multiply-add takes them), each sum in 16 bits.
      const __m256i weightPair = _mm256_set1_epi16(static_cast<short>(wt | wb << 8));
      for (; j + 8 <= span; j += 8) {
        const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + j));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom + j));
        // Per half: pixels 0, 1 (4, 5) from the low bytes, 2, 3 (6, 7) from the high ones.
        const __m256i low = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(t, b), weightPair);
        const __m256i high = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(t, b), weightPair);
        auto* to = reinterpret_cast<__m256i*>(blended.data() + j * 4);
        _mm256_storeu_si256(to, _mm256_permute2x128_si256(low, high, 0x20));
        _mm256_storeu_si256(to + 1, _mm256_permute2x128_si256(low, high, 0x31));
      }
    }
    for (; j + 4 <= span; j += 4) {
      const __m256i t =
          _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(top + j)));
      const __m256i b =
          _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + j)));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(blended.data() + j * 4),
                          _mm256_add_epi16(_mm256_mullo_epi16(t, wtv), _mm256_mullo_epi16(b, wbv)));
    }
    for (; j < span; ++j) {
      for (int ch = 0; ch < 4; ++ch) {
        blended[static_cast<std::size_t>(j * 4 + ch)] = static_cast<std::uint16_t>(
            ((top[j] >> (8 * ch)) & 255) * wt + ((bottom[j] >> (8 * ch)) & 255) * wb);
      }
    }
    std::uint32_t* out = c.pixels + static_cast<std::size_t>(row) * c.stride;
    const std::uint16_t* line = blended.data();
    std::size_t k = 0;
    for (; k + 8 <= wide; k += 8) {
      const std::int32_t* to = at.data() + k;
      const std::uint32_t* by = weights.data() + k * 4;
      const __m256i a = _mm256_packs_epi32(Two(line, to, by, byChannel),
                                           Two(line, to + 2, by + 8, byChannel));  // 0, 2 | 1, 3
      const __m256i b = _mm256_packs_epi32(Two(line, to + 4, by + 16, byChannel),
                                           Two(line, to + 6, by + 24, byChannel));  // 4, 6 | 5, 7
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k),
                          _mm256_permutevar8x32_epi32(_mm256_packus_epi16(a, b), order));
    }
    for (; k < wide; ++k) {
      const std::uint16_t* l = line + at[k] * 4;
      const std::uint32_t w = weights[k * 4];
      std::uint32_t px = 0;
      for (int ch = 0; ch < 4; ++ch) {
        px |= ((l[ch] * (w & 0xffff) + l[ch + 4] * (w >> 16)) >> 14) << (8 * ch);
      }
      out[k] = px;
    }
  }
}

#endif  // HALLOWMERE_X86

// One pixel of an upright multiply: the sample at x between picture rows `upper` and `lower`
// (null off the picture) with weight wy, over `d`.
inline std::uint32_t MultiplyPixel(const UprightMultiply& m, const std::uint32_t* upper,
                                   const std::uint32_t* lower, std::uint32_t wy, std::uint32_t x,
                                   std::uint32_t d) {
  const int tx = Whole(x);
  const bool left = tx >= 0 && tx < m.width, right = tx + 1 >= 0 && tx + 1 < m.width;
  const std::uint32_t tl = upper && left ? upper[tx] : 0, tr = upper && right ? upper[tx + 1] : 0;
  const std::uint32_t bl = lower && left ? lower[tx] : 0, br = lower && right ? lower[tx + 1] : 0;
  if ((tl | tr | bl | br) == 0) return d;  // a clear sample changes nothing
  const std::uint32_t wx = (x >> 9) & 127;
  const std::uint32_t wtl = (128 - wx) * (128 - wy), wtr = wx * (128 - wy);
  const std::uint32_t wbl = (128 - wx) * wy, wbr = wx * wy;
  std::uint32_t s = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t sum = ((tl >> shift) & 255) * wtl + ((tr >> shift) & 255) * wtr +
                              ((bl >> shift) & 255) * wbl + ((br >> shift) & 255) * wbr;
    s |= (sum >> 14) << shift;
  }
  if (m.mask < 255) s = Scale(s, m.mask);
  const std::uint32_t a = Scale(s, 255 - (d >> 24)), b = Scale(d, 255 - (s >> 24));
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t sc = (s >> shift) & 255, dc = (d >> shift) & 255;
    std::uint32_t t = sc * dc + 0x80;
    t = (t + (t >> 8)) >> 8;
    out |= std::min(255u, t + ((a >> shift) & 255) + ((b >> shift) & 255)) << shift;
  }
  return out;
}

// The picture rows a canvas row of an upright multiply reads (null off the picture) and its weight.
struct MultiplyRow {
  const std::uint32_t* upper;
  const std::uint32_t* lower;
  std::uint32_t wy;
};
inline MultiplyRow RowOf(const UprightMultiply& m, std::uint32_t y) {
  const int ty = Whole(y);
  const auto at = [&](int r) {
    return r >= 0 && r < m.height
               ? m.src + static_cast<std::size_t>(r) * static_cast<std::size_t>(m.width)
               : nullptr;
  };
  return {at(ty), at(ty + 1), (y >> 9) & 127};
}

// Each canvas row of an upright multiply that reads the picture: draw(its rows, its pixels).
template <class Draw>
void MultiplyRows(const UprightMultiply& m, Draw draw) {
  auto y = static_cast<std::uint32_t>(m.y);
  for (int row = 0; row < m.high; ++row, y += static_cast<std::uint32_t>(m.stepY)) {
    const MultiplyRow r = RowOf(m, y);
    if (r.upper || r.lower) draw(r, m.pixels + static_cast<std::size_t>(row) * m.stride);
  }
}

// Pixels [k, end) of a row, the first at position x; both move on to `end`.
inline void MultiplyPixels(const UprightMultiply& m, const MultiplyRow& r, std::uint32_t* out,
                           int& k, std::uint32_t& x, int end) {
  for (; k < end; ++k, x += static_cast<std::uint32_t>(m.stepX)) {
    out[k] = MultiplyPixel(m, r.upper, r.lower, r.wy, x, out[k]);
  }
}

void ScalarMultiply(const UprightMultiply& m) {
  MultiplyRows(m, [&](const MultiplyRow& r, std::uint32_t* out) {
    int k = 0;
    auto x = static_cast<std::uint32_t>(m.x);
    MultiplyPixels(m, r, out, k, x, m.wide);
  });
}

#ifdef HALLOWMERE_X86

// The bilinear sample at x between two picture rows (both taps of each inside), its four channels
// in 32-bit lanes: the rows weighted first in 16 bits, then the columns.
HALLOWMERE_AVX2 inline __m128i Sample(const std::uint32_t* upper, const std::uint32_t* lower,
                                      __m128i wt, __m128i wb, std::uint32_t x) {
  const int tx = static_cast<std::int32_t>(x) >> 16;
  const std::uint32_t fx = (x >> 9) & 127;
  const __m128i t = _mm_cvtepu8_epi16(Pair(upper, tx)), b = _mm_cvtepu8_epi16(Pair(lower, tx));
  const __m128i byChannel = _mm_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
  const __m128i rows =
      _mm_shuffle_epi8(_mm_add_epi16(_mm_mullo_epi16(t, wt), _mm_mullo_epi16(b, wb)), byChannel);
  const __m128i w = _mm_set1_epi32(static_cast<int>(fx << 16 | (128 - fx)));
  return _mm_srli_epi32(_mm_madd_epi16(rows, w), 14);
}

// One row two pixels at a time where both columns of each lie inside the picture ([first, last)),
// the rest as the scalar loop does.
HALLOWMERE_AVX2 void Avx2MultiplyRow(const UprightMultiply& m, const MultiplyRow& r,
                                     std::uint32_t* out, int first, int last) {
  const auto step = static_cast<std::uint32_t>(m.stepX);
  auto x = static_cast<std::uint32_t>(m.x);
  int k = 0;
  if (r.upper && r.lower && m.width >= 2) {
    MultiplyPixels(m, r, out, k, x, first);
    const __m128i full = _mm_set1_epi16(255), mask = _mm_set1_epi16(static_cast<short>(m.mask));
    const __m128i wt = _mm_set1_epi16(static_cast<short>(128 - r.wy));
    const __m128i wb = _mm_set1_epi16(static_cast<short>(r.wy));
    for (; k + 2 <= last; k += 2, x += 2 * step) {
      __m128i s = _mm_packs_epi32(Sample(r.upper, r.lower, wt, wb, x),
                                  Sample(r.upper, r.lower, wt, wb, x + step));
      if (m.mask < 255) s = Scale16(s, mask);
      auto* at = reinterpret_cast<__m128i*>(out + k);
      const __m128i d = _mm_cvtepu8_epi16(_mm_loadl_epi64(at));
      const __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
      const __m128i da = _mm_shufflehi_epi16(_mm_shufflelo_epi16(d, 0xff), 0xff);
      const __m128i sum = _mm_add_epi16(
          _mm_add_epi16(Scale16(s, _mm_sub_epi16(full, da)), Scale16(d, _mm_sub_epi16(full, sa))),
          Scale16(s, d));
      _mm_storel_epi64(at, _mm_packus_epi16(sum, sum));  // held to 255
    }
  }
  MultiplyPixels(m, r, out, k, x, m.wide);
}

void Avx2Multiply(const UprightMultiply& m) {
  // The pixels whose two columns lie inside the picture: [first, last).
  const std::int64_t x0 = m.x, dx = m.stepX;
  const std::int64_t lo = x0 >= 0 ? 0 : (-x0 + dx - 1) / dx;
  const std::int64_t endX = static_cast<std::int64_t>(m.width - 1) << 16;
  const std::int64_t hi = x0 >= endX ? 0 : (endX - x0 + dx - 1) / dx;
  const int first = static_cast<int>(std::min<std::int64_t>(lo, m.wide));
  const int last = static_cast<int>(std::clamp<std::int64_t>(hi, first, m.wide));
  MultiplyRows(m, [&](const MultiplyRow& r, std::uint32_t* out) {
    Avx2MultiplyRow(m, r, out, first, last);
  });
}

#endif  // HALLOWMERE_X86

}  // namespace

void DrawUprightMultiply(const UprightMultiply& m) {
  if (!m.src || m.wide <= 0 || m.high <= 0 || m.stepX <= 0 || m.stepY <= 0) return;
#ifdef HALLOWMERE_X86
  if (PixelLoopRuns(PixelLoop::kAvx2)) {
    Avx2Multiply(m);
    return;
  }
#endif
  ScalarMultiply(m);
}

bool DrawUprightCopy(const UprightCopy& c) {
#ifdef HALLOWMERE_X86
  if (!PixelLoopRuns(PixelLoop::kAvx2) || !c.src || c.wide <= 0 || c.high <= 0 || c.stepX <= 0 ||
      c.stepY <= 0 || c.width < 2 || c.height < 2) {
    return false;
  }
  // The taps of the first and last pixels of a row and of a column bound them all.
  thread_local std::vector<std::int32_t> column;
  column.resize(static_cast<std::size_t>(c.wide));
  auto x = static_cast<std::uint32_t>(c.x);
  for (std::int32_t& v : column) {
    v = static_cast<std::int32_t>(x);
    x += static_cast<std::uint32_t>(c.stepX);
  }
  const std::int64_t lastY =
      static_cast<std::int64_t>(c.y) + static_cast<std::int64_t>(c.stepY) * (c.high - 1);
  const std::int64_t lastX =
      static_cast<std::int64_t>(c.x) + static_cast<std::int64_t>(c.stepX) * (c.wide - 1);
  if (c.x < 0 || c.y < 0 || (lastX >> 16) + 1 >= c.width || (lastY >> 16) + 1 >= c.height ||
      lastX > INT32_MAX || lastY > INT32_MAX) {
    return false;
  }
  Avx2UprightCopy(c, column, c.x >> 16, static_cast<int>(lastX >> 16) + 1);
  return true;
#else
  (void)c;
  return false;
#endif
}

bool PixelLoopRuns(PixelLoop loop) {
#ifdef HALLOWMERE_X86
  if (loop == PixelLoop::kAvx2) return __builtin_cpu_supports("avx2");
  return true;
#else
  return loop == PixelLoop::kScalar;
#endif
}

PixelLoop BestPixelLoop() {
  static const PixelLoop best = PixelLoopRuns(PixelLoop::kAvx2)   ? PixelLoop::kAvx2
                                : PixelLoopRuns(PixelLoop::kSse2) ? PixelLoop::kSse2
                                                                  : PixelLoop::kScalar;
  return best;
}

void FindRowSpans(RowSpans& spans) { FindRowSpans(BestPixelLoop(), spans); }

void FindRowSpans(PixelLoop loop, RowSpans& spans) {
  spans.first = spans.last = -1;
#ifdef HALLOWMERE_X86
  if (loop == PixelLoop::kAvx2) {
    Avx2RowSpans(spans);
    return;
  }
#endif
  (void)loop;
  ScalarRowSpans(spans, 0);
}

void DrawTurnedRows(const TurnedRows& rows) { DrawTurnedRows(BestPixelLoop(), rows); }

void DrawTurnedRows(PixelLoop loop, const TurnedRows& rows) {
  switch (loop) {
#ifdef HALLOWMERE_X86
    case PixelLoop::kAvx2:
      Avx2Rows(rows);
      return;
    case PixelLoop::kSse2:
      Sse2Rows(rows);
      return;
#endif
    default:
      ScalarRows(rows);
      return;
  }
}

}  // namespace platform
