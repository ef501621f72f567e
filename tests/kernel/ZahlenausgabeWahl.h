#pragma once

#include "kernel/Zahlenausgabe.h"

#include <gtest/gtest.h>

#include <QString>
#include <ostream>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Number-output state for one test, restored afterwards.
class ZahlenausgabeWahl {
public:
    ZahlenausgabeWahl() : alt_(Zahlenausgabe()) {}
    ~ZahlenausgabeWahl() { Zahlenausgabe() = alt_; }
    ZahlenausgabeWahl(const ZahlenausgabeWahl&) = delete;
    ZahlenausgabeWahl& operator=(const ZahlenausgabeWahl&) = delete;

private:
    TZahlenausgabe alt_;
};

// Tests run once with "," and once with "." as the system decimal separator.
// Texts in the tables write "." for the separator; Mit() puts in the current one.
class MitTrenner : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override { Zahlenausgabe().Dezimaltrenner = QLatin1Char(GetParam()); }

    static QString Mit(const char* text)
    {
        return QString::fromUtf8(text).replace(QLatin1Char('.'), Zahlenausgabe().Dezimaltrenner);
    }

    ZahlenausgabeWahl wahl_;
};

inline std::string TrennerName(const ::testing::TestParamInfo<char>& info)
{
    return info.param == ',' ? "Komma" : "Punkt";
}

#define MIT_BEIDEN_TRENNERN(Suite) \
    INSTANTIATE_TEST_SUITE_P(Trenner, Suite, ::testing::Values(',', '.'), TrennerName)
