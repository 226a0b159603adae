#include "dbcheck/types.h"

#include <gtest/gtest.h>

namespace {

using dbcheck::TypeOid;

constexpr TypeOid kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kFloat8 = 701, kBpchar = 1042,
                  kDate = 1082, kTimestamptz = 1184, kNumeric = 1700, kUuid = 2950, kEnum = 99999;

TEST(Types, ResultColumnsAgainstGoTypes) {
    struct Case {
        const char* go;
        TypeOid column;
        bool fits;
    };
    const Case cases[] = {
        {"int", kInt8, true},          {"int64", kInt2, true},           {"int", kNumeric, false},
        {"int", kText, false},         {"int", kFloat8, false},          {"float64", kNumeric, true},
        {"float64", kInt4, true},      {"float64", kText, false},        {"string", kInt4, true},
        {"string", kBpchar, true},     {"time.Time", kDate, true},       {"time.Time", kTimestamptz, true},
        {"time.Time", kText, false},   {"bool", kBool, true},            {"bool", kInt4, false},
        {"sql.NullInt64", kInt4, true}, {"sql.NullInt64", kText, false}, {"NullTime", kDate, true},
        {"sql.NullString", kUuid, true},
        // Types the table does not know are never judged.
        {"int", kEnum, true},          {"uuid.UUID", kInt4, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dbcheck::ColumnFitsGo(dbcheck::GoTypeOf(c.go), dbcheck::ServerTypeOf(c.column)), c.fits)
            << c.go << " <- " << c.column;
}

TEST(Types, ParametersAgainstGoTypes) {
    struct Case {
        const char* go;
        TypeOid param;
        bool fits;
    };
    const Case cases[] = {
        {"string", kInt4, false}, {"string", kNumeric, false}, {"string", kBool, false}, {"string", kDate, true},
        {"string", kUuid, true},  {"int", kText, true},        {"int", kNumeric, true},  {"float64", kInt4, false},
        {"time.Time", kInt4, false}, {"sql.NullString", kInt8, false}, {"bool", kBool, true}, {"int", kEnum, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dbcheck::ParamFitsGo(dbcheck::GoTypeOf(c.go), dbcheck::ServerTypeOf(c.param)), c.fits)
            << c.go << " -> " << c.param;
}

TEST(Types, NarrowIntegersAndNullTypes) {
    EXPECT_TRUE(dbcheck::MayOverflow(dbcheck::GoTypeOf("int32"), dbcheck::ServerTypeOf(kInt8)));
    EXPECT_FALSE(dbcheck::MayOverflow(dbcheck::GoTypeOf("int"), dbcheck::ServerTypeOf(kInt8)));
    EXPECT_FALSE(dbcheck::MayOverflow(dbcheck::GoTypeOf("int16"), dbcheck::ServerTypeOf(kInt2)));
    EXPECT_EQ(dbcheck::NullTypeFor("string"), "sql.NullString");
    EXPECT_EQ(dbcheck::NullTypeFor("int32"), "sql.NullInt32");
    EXPECT_EQ(dbcheck::NullTypeFor("time.Time"), "sql.NullTime");
    EXPECT_TRUE(dbcheck::GoTypeOf("NullBool").nullable);
    EXPECT_FALSE(dbcheck::GoTypeOf("bool").nullable);
}

}  // namespace
