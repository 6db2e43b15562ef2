/*
 * Loads report forms written as XML and checks the printed lines, the parsed form or the words of
 * the Failure that loading throws. Forms, blocks and pictures are first written into the fixture's
 * temporary folder and then loaded by name, so the tests also cover how an include finds its file.
 * Faults are collected as text through one helper, which lets a table of short XML fragments check
 * both the message and the place it names.
 */
#include "report_test.h"

namespace quendo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FormFiles : public ReportTest
{
protected:
    // Overwrites form.frx on each call, so calls do not affect one another. A form that loads
    // after all gives "no fault", which then fails the caller's match; an exception other than
    // Failure passes through and fails the test.
    std::string faultOf(const QString &content)
    {
        givenFile("form.frx", content);
        try {
            Report::load(folder, "form.frx", data);
        } catch (const Failure &failure) {
            return failure.what();
        }
        return "no fault";
    }
};

TEST_F(FormFiles, OneBlockServesBothLanguagesAndACopyInAnotherFolder)
{
    // word.xml is named without its folder, so it has to be found beside the block that includes
    // it. The parameter word arrives as "[Náš|Our]" and goes on with the default mark as
    // "[Náš|Our]!", which makes the inner text "[Náš|Our]! [závod|race]". The form's language then
    // picks one side of each bracket.
    givenFile("blocks/title.xml",
              R"(<block mark="!"><title><include file="word.xml" word="$word$mark"/></title></block>)");
    givenFile("blocks/word.xml", "<block><text>$word [závod|race]</text></block>");
    const QString form =
        R"(<report language="%1"><include file="blocks/title.xml" word="[Náš|Our]"/></report>)";
    givenFile("cz.frx", form.arg("cz"));
    // Mine has no blocks folder of its own, so the include must also be found from the top folder.
    // The form is loaded below as mine/gb.frx, so the case of letters must not matter either.
    givenFile("Mine/GB.frx", form.arg("gb"));

    EXPECT_THAT(Report::load(folder, "cz.frx", data).lines(), ElementsAre("Náš! závod"));
    EXPECT_THAT(Report::load(folder, "mine/gb.frx", data).lines(), ElementsAre("Our! race"));
}

TEST_F(FormFiles, AWrittenFormNeedsNoOtherFileAndReadsBackTheSame)
{
    // PNG loses no pixels and RGB32 carries no transparency, so the picture read back can compare
    // equal to this one.
    QImage logo(3, 2, QImage::Format_RGB32);
    logo.fill(Qt::red);
    logo.save(folder.filePath("logo.png"));
    givenFile("rows.xml", R"(<block><section table="racers" fit="yes">
        <column width="3" head="Bib" if="runs &lt; 2" optional="yes">{bib}</column><column width="4" bold="yes">{club}</column>
        <columnHeads italic="yes"><heads/><line y="4.75" pen="0.35"/></columnHeads>
        <groupHeader by="club" if="runs"/><detail><box fill="#eeeeee"/><cells/></detail></section></block>)");
    givenFile("form.frx", R"(<report landscape="yes" margin="8" font="Courier New" size="7.5">
        <title height="20"><picture file="logo.png" align="right"/><text color="navy"> $5 [a|b] &amp; </text></title>
        <include file="rows.xml"/><pageFooter/></report>)");

    const ReportForm form = loadForm(folder, "form.frx");
    EXPECT_EQ(form.sections[0].bands[0].items[0].picture, logo);
    // The spaces at both ends survive, $5 is not taken for a parameter, and both languages stay in
    // the brackets. Just the XML escape is resolved.
    EXPECT_EQ(form.sections[0].bands[0].items[1].text, " $5 [a|b] & ");
    // The copy is read from its name and text alone, without a folder, so the block and the
    // picture must already be part of what writeForm returns. On a mismatch the written form is
    // printed.
    EXPECT_TRUE(readForm({"copy.frx", writeForm(form)}) == form) << writeForm(form).toStdString();
}

TEST_F(FormFiles, AFaultNamesItsFileAndLine)
{
    givenRacers("A");
    givenFile("loop.xml", "<block>\n\n<include file='LOOP.xml'/></block>");
    givenFile("needy.xml", "<block>\n<title height='$tall'/></block>");
    struct Case
    {
        const char *secondLine;
        const char *fault;
        const char *place = "form.frx, řádek 2:";
    };
    // The table out has no rows, so its unknown field club must be found without printing one. In
    // "runs or rain" the first half already holds, as runs is 2, yet rain must still be reported.
    // A page has room for 277 mm: 278 is one too many, and a footer of 200 leaves 77, one too few
    // for a detail of 78.
    const Case cases[] = {
        {"<title></summary>", "není platná sestava"},
        {"<titel/>", "<titel> sem nepatří"},
        {"<detail/>", "<detail> sem nepatří"},
        {"<title hieght='4'/>", "Neznámý atribut hieght"},
        {"<title height='nan'/>", "height nemůže mít hodnotu „nan“"},
        {"<title height='-1'/>", "height nemůže mít hodnotu „-1“"},
        {"<title><text>{title</text></title>", "chybí za závorkou"},
        {"<title if='runs =='/>", "Podmínka „runs ==“"},
        {"<title><picture>abcd</picture></title>", "Obrázek nelze přečíst"},
        {"<section table='skiers'/>", "Neznámá tabulka „skiers“"},
        {"<section table='out'><detail><text>{club}</text></detail></section>", "Neznámé pole „club“"},
        {"<section table='out'><groupHeader by='club'/></section>", "Neznámé pole „club“"},
        {"<title if='runs or rain'/>", "Neznámé pole „rain“"},
        {"<title><text>{runs:roman}</text></title>", "Neznámý formát „roman“"},
        {"<section table='out'><detail height='278'/></section>", "278 mm se nevejde"},
        {"<pageFooter height='200'/><section table='racers'><detail height='78'/></section>",
         "78 mm se nevejde"},
        {"<pageHeader height='200'/><pageFooter height='99'><line/></pageFooter>", "99 mm se nevejde"},
        {"<include file='gone.xml'/>", "„gone.xml“ neexistuje"},
        {"<include file='.'/>", "„.“ neexistuje"},
        {"<include file='form.frx'/>", "vkládá sám sebe"},
        {"<include file='loop.xml'/>", "vkládá sám sebe", "loop.xml, řádek 3:"},
        {"<include file='needy.xml'/>", "$tall není zadán", "needy.xml, řádek 2:"},
        {"<title/>", "nemá co vytisknout", "form.frx, řádek 1:"},
    };
    for (const Case &bad : cases) {
        EXPECT_THAT(faultOf(QString("<report>\n%1</report>").arg(bad.secondLine)),
                    testing::AllOf(HasSubstr(bad.place), HasSubstr(bad.fault)));
    }
}

TEST_F(FormFiles, WhatIsNoFormOrWouldGrowWithoutEndIsRefused)
{
    // Every block includes the next one ten times, so full expansion would make 10 to the power of
    // 20 copies of 20.xml out of 21 tiny files. No file includes itself, so the size alone has to
    // stop the loading.
    for (int level = 0; level < 20; ++level) {
        const QString next = QString("<include file='%1.xml'/>").arg(level + 1);
        givenFile(QString("%1.xml").arg(level), "<block>" + next.repeated(10) + "</block>");
    }
    givenFile("20.xml", "<block/>");
    EXPECT_THAT(faultOf("<report><include file='0.xml'/></report>"), HasSubstr("příliš rozsáhlá"));
    // None of these elements is closed, so the depth must be refused while reading, before the end
    // of the text makes the form malformed.
    EXPECT_THAT(faultOf(QString("<report>").repeated(100'000)), HasSubstr("příliš hluboko"));
    EXPECT_THAT(faultOf("<!DOCTYPE report [<!ENTITY a 'b'>]><report/>"), HasSubstr("není platná sestava"));
    EXPECT_THAT(faultOf(""), HasSubstr("není platná sestava"));
    EXPECT_THAT(faultOf("<html/>"), HasSubstr("začínat prvkem <report>"));
}

} // namespace
} // namespace quendo
