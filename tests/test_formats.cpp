// Number formats: the general 15-digit format, the fixed 8-decimal one, and the
// reading of a typed number.

#include <gtest/gtest.h>

#include <cmath>

#include "FormatoNumero.h"

namespace {

TEST(FormatoGeneral, QuinceCifrasYNotacionCientificaFueraDeRango)
{
    struct Caso {
        long double valor;
        const char* texto;
    };
    // The plain form holds from 0.0001 up to 15 integer digits: 0.00001 gives 1E-5, and
    // 1234567890123456 is rounded to 15 digits and gains E15. Rounding comes before that choice,
    // so 999999999999999.95 becomes 1E15. The rows cast from double carry its error, which 15
    // digits must hide.
    const Caso casos[] = {
        {0, "0"},
        {2, "2"},
        {-0.5L, "-0.5"},
        {1.0L / 3, "0.333333333333333"},
        {2.0L / 3, "0.666666666666667"},
        {0.00001L, "1E-5"},
        {0.0001L, "0.0001"},
        {-0.000123456L, "-0.000123456"},
        {0.0000123456L, "1.23456E-5"},
        {123456789012345.0L, "123456789012345"},
        {1234567890123456.0L, "1.23456789012346E15"},
        {1e300L, "1E300"},
        {static_cast<long double>(0.05), "0.05"},
        {static_cast<long double>(-9.9), "-9.9"},
        {99999999999999.95L, "99999999999999.9"},
        {999999999999999.95L, "1E15"},
        {1.5e-300L, "1.5E-300"},
    };
    for (const Caso& c : casos) EXPECT_EQ(platform::FormatoGeneral(c.valor, 15, '.'), c.texto) << c.texto;
    EXPECT_EQ(platform::FormatoGeneral(2.5L, 15, ','), "2,5");
}

TEST(FormatoFijo, OchoDecimales)
{
    // Trailing zeros are kept here, unlike in the general format, where 2 is just "2".
    EXPECT_EQ(platform::FormatoFijo(2, 8), "2.00000000");
    EXPECT_EQ(platform::FormatoFijo(-0.5L, 8), "-0.50000000");
    EXPECT_EQ(platform::FormatoFijo(1.0L / 3, 8), "0.33333333");
}

TEST(TextoANumero, SoloNumerosCompletosYFinitos)
{
    struct Caso {
        const char* texto;
        bool bien;
        long double valor;
    };
    // Infinity and NaN are refused even when spelled out, and 1e5000 because it exceeds the long
    // double range.
    const Caso casos[] = {
        {"2", true, 2},        {" -0.5 ", true, -0.5L}, {"+3", true, 3},       {"1E5", true, 1e5L},
        {"0.1", true, 0.1L},   {"", false, 0},          {"abc", false, 0},      {"2x", false, 0},
        {"inf", false, 0},     {"nan", false, 0},       {"1e5000", false, 0},   {"1,5", false, 0},
        {"--1", false, 0},     {"1.2.3", false, 0},
    };
    for (const Caso& c : casos) {
        // No row expects -99, so a call that returns true without storing a number fails the
        // comparison below.
        long double v = -99;
        EXPECT_EQ(platform::TextoANumero(c.texto, '.', v), c.bien) << c.texto;
        if (c.bien) {
            // Exact equality: 0.1 read through a double would differ from 0.1L.
            EXPECT_EQ(v, c.valor) << c.texto;
        }
    }
    long double v = 0;
    // The given separator replaces the point, so "1.5" is now refused.
    EXPECT_TRUE(platform::TextoANumero("1,5", ',', v));
    EXPECT_EQ(v, 1.5L);
    EXPECT_FALSE(platform::TextoANumero("1.5", ',', v));
}

} // namespace
