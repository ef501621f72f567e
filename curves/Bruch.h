#pragma once

#include <QChar>
#include <QString>
#include <cstdint>

namespace bogenzeit {

// An exact rational number p/q in lowest terms with q > 0. A result that
// does not fit into 64 bits, and a division by zero, give the invalid
// fraction (q = 0), which every further operation passes on: a chain of
// computations is checked once, at its end.
class Bruch {
public:
    constexpr Bruch() = default;
    constexpr Bruch(std::int64_t ganz) : p_(ganz), q_(1) {}  // NOLINT: whole numbers are fractions
    // p/q reduced; q = 0 gives the invalid fraction.
    static Bruch Aus(std::int64_t p, std::int64_t q);
    static Bruch Ungueltig() { Bruch b; b.q_ = 0; return b; }

    std::int64_t Zaehler() const { return p_; }
    std::int64_t Nenner() const { return q_; }
    bool Gueltig() const { return q_ != 0; }
    bool IstNull() const { return q_ != 0 && p_ == 0; }
    bool IstGanz() const { return q_ == 1; }
    int Vorzeichen() const { return (p_ > 0) - (p_ < 0); }
    double Wert() const;

    Bruch operator-() const;
    friend Bruch operator+(Bruch a, Bruch b);
    friend Bruch operator-(Bruch a, Bruch b) { return a + (-b); }
    friend Bruch operator*(Bruch a, Bruch b);
    friend Bruch operator/(Bruch a, Bruch b);
    Bruch& operator+=(Bruch b) { return *this = *this + b; }
    Bruch& operator-=(Bruch b) { return *this = *this - b; }
    Bruch& operator*=(Bruch b) { return *this = *this * b; }
    // Equal values (two invalid fractions are equal, to nothing else).
    friend bool operator==(Bruch a, Bruch b) { return a.p_ == b.p_ && a.q_ == b.q_; }
    friend bool operator<(Bruch a, Bruch b);

private:
    std::int64_t p_ = 0;
    std::int64_t q_ = 1;
};

// The fraction with a denominator up to `groessterNenner` nearest to v, if
// it equals v within rounding (a relative 1e-14); false otherwise. Finds
// 1/3 in 0.333…, −2/5 in −0.4, and nothing in π.
bool BruchAus(double v, std::int64_t groessterNenner, Bruch& bruch);

// "3", "−2/5", "1/3": the minus sign is a true one (U+2212).
QString BruchText(Bruch b);

// A number typed exactly: a whole or decimal number ("2", "−0,25", "1.5")
// or a quotient of two such ("1/3", "-2/5", "1,5/2"). Decimals are taken
// by their digits, so 0,1 is exactly 1/10. False for anything else, a zero
// denominator, and values beyond the 64-bit range.
bool LiesBruch(const QString& text, Bruch& bruch);

}  // namespace bogenzeit
