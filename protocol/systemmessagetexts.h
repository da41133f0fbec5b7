#pragma once
// The texts of the system messages, built only on the Translator seam: keys
// with their placeholders, the Dutch or English text that came with a
// message, and the few number, time, seat and list formats that system
// messages put into their texts. Where the translation service has a
// placeholder modifier for a format (durations, percentages, VPs, decimals),
// the format is delegated to it, so texts read the same here as anywhere.
#include <string>
#include <vector>

class Translator;

class SystemMessageTexts {
public:
    // translator: the lookup to use; null uses the global `translator` at call
    // time, and without one every key reads as itself.
    explicit SystemMessageTexts(const Translator* translator = nullptr) : fixed(translator) {}

    std::string Get(const std::string& key) const;
    // The key's text with "\1".. filled from args. With links off the user
    // and table placeholders give plain names instead of chat links (texts
    // for message boxes, which cannot follow links).
    std::string Get(const std::string& key, const std::vector<std::string>& args, bool links = true) const;
    // Fills the placeholders of a text that is not a key.
    std::string Fill(const std::string& text, const std::vector<std::string>& args, bool links = true) const;

    // True when the interface language is Dutch.
    bool IsDutch() const;
    // The Dutch text in Dutch, the English text otherwise.
    std::string Pick(const std::string& english, const std::string& dutch) const;

    // "%d minute(s)" of whole minutes of the seconds.
    std::string Minutes(long long seconds) const;
    // A duration in words ("1 minute and 30 seconds").
    std::string Duration(long long seconds) const;
    // A score: kind 1 hundredths of a percent ("55.12%"), else whole IMPs
    // with a sign ("+3 IMP", "0 IMP", "-3 IMP").
    std::string Score(int kind, long long score) const;
    // Victory points from hundredths ("12.50 VP").
    std::string Vp(long long hundredths) const;
    // A number from hundredths with two decimals in the language's separator.
    std::string Decimal2(long long hundredths) const;

    std::string ChairName(int chair) const;
    std::string ScoringName(int method) const;
    // The activity type's long name, a blank and the name, trailing blanks removed.
    std::string ActivityTitle(int type, const std::string& name) const;
    // "-" for 0, "A".."Z" for 1..26, empty otherwise.
    static std::string SectionLetter(int number);
    // "a", "a and b", "a, b and c".
    std::string JoinList(const std::vector<std::string>& items) const;

    // Letter case of plain ASCII letters; other characters are kept.
    static std::string Lower(std::string text);
    // The first character of the text, upper-cased when it is a plain letter.
    static std::string Initial(const std::string& text);
    // A placeholder text with the chat-link modifiers turned into their plain
    // forms: user links become the plain name, table links the table label.
    static std::string WithoutLinks(const std::string& text);

private:
    const Translator* Source() const;
    const Translator* fixed;
};
