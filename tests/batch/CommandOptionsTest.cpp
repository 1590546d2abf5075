/*
 * Hands argument lists to ParseCommandLine() in this process and compares the operands and options
 * it returns with expected ones. One suite checks whole command lines against CommandOptions built
 * by small helpers; the other walks the table from CommandForms(), so a new row is covered without
 * a new case. Values are compared as typed, since judging them is not part of parsing.
 */
#include "batch/CommandLine.h"

#include "StampwellTest.h"

namespace {

struct OptionsCase {
    const char *name;
    QStringList arguments;
    QStringList operands;
    CommandOptions options;
};

// GoogleTest finds this through the argument's namespace and prints the case's name in place of
// its raw bytes.
void PrintTo(const OptionsCase &c, std::ostream *out)
{
    *out << c.name;
}

// Matches the EveryOneOfPdf case; PORTRAIT stays in capitals because the parser keeps the text
// unchanged.
CommandOptions PdfEverything()
{
    CommandOptions options;
    options.paper = "Env10";
    options.orientation = "PORTRAIT";
    options.facing = "up";
    options.position = "left";
    options.clockwise = true;
    options.printer = "EnvelopeWriter";
    options.offset = "-1.5,0.8";
    options.merge = "-";
    options.records = "1-3,5";
    return options;
}

CommandOptions PrintSwitches()
{
    CommandOptions options;
    options.force = true;
    options.clockwise = true;
    return options;
}

CommandOptions Printer(const QString &name)
{
    CommandOptions options;
    options.printer = name;
    return options;
}

class ParsedOptions : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(ParsedOptions, HoldWhatTheCommandLineGaveAndNothingElse)
{
    const ParsedCommandLine parsed = ParseCommandLine(GetParam().arguments);
    ASSERT_EQ(parsed.kind, ParsedCommandLine::RunCommand) << parsed.mistake.toStdString();
    EXPECT_EQ(parsed.request.operands, GetParam().operands);
    EXPECT_EQ(parsed.request.options, GetParam().options);
}

// In the last case --force is the value of --printer, so the force switch has to stay off.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ParsedOptions,
    ::testing::Values(
        OptionsCase{"None", {"--resave", "in.SW", "out.SW"}, {"in.SW", "out.SW"}, {}},
        OptionsCase{"EveryOneOfPdf",
                    {"--paper", "Env10", "--pdf", "in.SW", "--orientation", "PORTRAIT", "--facing", "up", "--position",
                     "left", "--clockwise", "--printer", "EnvelopeWriter", "--offset", "-1.5,0.8", "--merge", "-",
                     "--records", "1-3,5", "out.pdf"},
                    {"in.SW", "out.pdf"},
                    PdfEverything()},
        OptionsCase{"SwitchesTakeNoValue", {"--print", "--force", "in.SW", "--clockwise"}, {"in.SW"}, PrintSwitches()},
        OptionsCase{"TheLastOfARepeatedOne", {"--print", "in.SW", "--printer", "A", "--printer", "B"}, {"in.SW"}, Printer("B")},
        OptionsCase{"AValueThatLooksLikeAnOption", {"--print", "in.SW", "--printer", "--force"}, {"in.SW"},
                    Printer("--force")}),
    [](const auto &info) { return std::string(info.param.name); });

// A row of the table that forgot where its value goes would lose what the user typed.
TEST(CommandOptions, EveryModifierOfEveryFormIsKept)
{
    for (const CommandForm &form : CommandForms()) {
        for (const CommandModifier &modifier : form.modifiers) {
            QStringList arguments{form.option};
            // The placeholder words serve as operands: IN.SW OUT.SW splits into two arguments, as
            // many as the form needs.
            arguments << form.operands.split(' ', Qt::SkipEmptyParts) << modifier.name;
            if (!modifier.value.isEmpty())
                arguments << "value";
            const ParsedCommandLine parsed = ParseCommandLine(arguments);
            ASSERT_EQ(parsed.kind, ParsedCommandLine::RunCommand) << arguments.join(' ').toStdString();
            // One field away from the defaults is enough to show that the modifier was stored.
            EXPECT_NE(parsed.request.options, CommandOptions{}) << arguments.join(' ').toStdString();
        }
    }
}

}  // namespace
