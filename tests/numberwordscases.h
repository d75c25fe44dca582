#pragma once

#include "game/numberwords.h"

#include <array>

// Numbers as written and as said, read in units as taught in class and with "virgule", for
// the desktop's tests and the browser build's checks alike.
struct NumberWordsCase {
    const char* written;
    const char* units;
    const char* comma;
};

inline constexpr std::array numberWordsCases{
    // Whole numbers are said alike in both readings.
    NumberWordsCase{"0", "zéro", "zéro"},
    NumberWordsCase{"1", "un", "un"},
    NumberWordsCase{"7", "sept", "sept"},
    NumberWordsCase{"10", "dix", "dix"},
    NumberWordsCase{"11", "onze", "onze"},
    NumberWordsCase{"16", "seize", "seize"},
    NumberWordsCase{"17", "dix-sept", "dix-sept"},
    NumberWordsCase{"18", "dix-huit", "dix-huit"},
    NumberWordsCase{"20", "vingt", "vingt"},
    NumberWordsCase{"21", "vingt et un", "vingt et un"},
    NumberWordsCase{"22", "vingt-deux", "vingt-deux"},
    NumberWordsCase{"31", "trente et un", "trente et un"},
    NumberWordsCase{"39", "trente-neuf", "trente-neuf"},
    NumberWordsCase{"41", "quarante et un", "quarante et un"},
    NumberWordsCase{"55", "cinquante-cinq", "cinquante-cinq"},
    NumberWordsCase{"61", "soixante et un", "soixante et un"},
    NumberWordsCase{"69", "soixante-neuf", "soixante-neuf"},
    NumberWordsCase{"70", "soixante-dix", "soixante-dix"},
    NumberWordsCase{"71", "soixante et onze", "soixante et onze"},
    NumberWordsCase{"72", "soixante-douze", "soixante-douze"},
    NumberWordsCase{"77", "soixante-dix-sept", "soixante-dix-sept"},
    NumberWordsCase{"80", "quatre-vingts", "quatre-vingts"},
    NumberWordsCase{"81", "quatre-vingt-un", "quatre-vingt-un"},
    NumberWordsCase{"89", "quatre-vingt-neuf", "quatre-vingt-neuf"},
    NumberWordsCase{"90", "quatre-vingt-dix", "quatre-vingt-dix"},
    NumberWordsCase{"91", "quatre-vingt-onze", "quatre-vingt-onze"},
    NumberWordsCase{"99", "quatre-vingt-dix-neuf", "quatre-vingt-dix-neuf"},
    NumberWordsCase{"100", "cent", "cent"},
    NumberWordsCase{"101", "cent un", "cent un"},
    NumberWordsCase{"110", "cent dix", "cent dix"},
    NumberWordsCase{"180", "cent quatre-vingts", "cent quatre-vingts"},
    NumberWordsCase{"200", "deux cents", "deux cents"},
    NumberWordsCase{"201", "deux cent un", "deux cent un"},
    NumberWordsCase{"999", "neuf cent quatre-vingt-dix-neuf", "neuf cent quatre-vingt-dix-neuf"},
    NumberWordsCase{"1000", "mille", "mille"},
    NumberWordsCase{"1001", "mille un", "mille un"},
    NumberWordsCase{"1500", "mille cinq cents", "mille cinq cents"},
    NumberWordsCase{"2000", "deux mille", "deux mille"},
    NumberWordsCase{"15039", "quinze mille trente-neuf", "quinze mille trente-neuf"},
    // Before mille, which is no noun, no s; before million, a noun, the s.
    NumberWordsCase{"80000", "quatre-vingt mille", "quatre-vingt mille"},
    NumberWordsCase{"200000", "deux cent mille", "deux cent mille"},
    NumberWordsCase{"1000000", "un million", "un million"},
    NumberWordsCase{"80000000", "quatre-vingts millions", "quatre-vingts millions"},
    NumberWordsCase{"999999999",
                    "neuf cent quatre-vingt-dix-neuf millions neuf cent quatre-vingt-dix-neuf mille neuf cent "
                    "quatre-vingt-dix-neuf",
                    "neuf cent quatre-vingt-dix-neuf millions neuf cent quatre-vingt-dix-neuf mille neuf cent "
                    "quatre-vingt-dix-neuf"},
    // Each level's smallest abscissa: a zero whole part is left out in units.
    NumberWordsCase{"0,3", "trois dixièmes", "zéro virgule trois"},
    NumberWordsCase{"0,03", "trois centièmes", "zéro virgule zéro trois"},
    NumberWordsCase{"0,003", "trois millièmes", "zéro virgule zéro zéro trois"},
    NumberWordsCase{"0,05", "cinq centièmes", "zéro virgule zéro cinq"},
    // One is singular, and feminine before unité.
    NumberWordsCase{"0,1", "un dixième", "zéro virgule un"},
    NumberWordsCase{"0,01", "un centième", "zéro virgule zéro un"},
    NumberWordsCase{"0,001", "un millième", "zéro virgule zéro zéro un"},
    NumberWordsCase{"1,1", "une unité et un dixième", "un virgule un"},
    NumberWordsCase{"1,5", "une unité et cinq dixièmes", "un virgule cinq"},
    NumberWordsCase{"10,1", "dix unités et un dixième", "dix virgule un"},
    NumberWordsCase{"10,01", "dix unités et un centième", "dix virgule zéro un"},
    NumberWordsCase{"21,3", "vingt et une unités et trois dixièmes", "vingt et un virgule trois"},
    NumberWordsCase{"0,71", "soixante et onze centièmes", "zéro virgule soixante et onze"},
    NumberWordsCase{"0,081", "quatre-vingt-un millièmes", "zéro virgule zéro quatre-vingt-un"},
    NumberWordsCase{"71,81", "soixante et onze unités et quatre-vingt-un centièmes",
                    "soixante et onze virgule quatre-vingt-un"},
    NumberWordsCase{"80,8", "quatre-vingts unités et huit dixièmes", "quatre-vingts virgule huit"},
    NumberWordsCase{"81,91", "quatre-vingt-une unités et quatre-vingt-onze centièmes",
                    "quatre-vingt-un virgule quatre-vingt-onze"},
    NumberWordsCase{"101,1", "cent une unités et un dixième", "cent un virgule un"},
    NumberWordsCase{"200,2", "deux cents unités et deux dixièmes", "deux cents virgule deux"},
    NumberWordsCase{"1000,5", "mille unités et cinq dixièmes", "mille virgule cinq"},
    // Zeros inside.
    NumberWordsCase{"4,05", "quatre unités et cinq centièmes", "quatre virgule zéro cinq"},
    NumberWordsCase{"4,005", "quatre unités et cinq millièmes", "quatre virgule zéro zéro cinq"},
    NumberWordsCase{"4,051", "quatre unités et cinquante et un millièmes", "quatre virgule zéro cinquante et un"},
    NumberWordsCase{"4,101", "quatre unités et cent un millièmes", "quatre virgule cent un"},
    NumberWordsCase{"100,001", "cent unités et un millième", "cent virgule zéro zéro un"},
    NumberWordsCase{"10,203", "dix unités et deux cent trois millièmes", "dix virgule deux cent trois"},
    // The instruction's examples.
    NumberWordsCase{"4,7", "quatre unités et sept dixièmes", "quatre virgule sept"},
    NumberWordsCase{"4,83", "quatre unités et quatre-vingt-trois centièmes", "quatre virgule quatre-vingt-trois"},
    NumberWordsCase{"4,835", "quatre unités et huit cent trente-cinq millièmes", "quatre virgule huit cent trente-cinq"},
    // Each level's largest abscissa and largest labelled tick.
    NumberWordsCase{"18,9", "dix-huit unités et neuf dixièmes", "dix-huit virgule neuf"},
    NumberWordsCase{"15,39", "quinze unités et trente-neuf centièmes", "quinze virgule trente-neuf"},
    NumberWordsCase{"15,3", "quinze unités et trois dixièmes", "quinze virgule trois"},
    NumberWordsCase{"15,039", "quinze unités et trente-neuf millièmes", "quinze virgule zéro trente-neuf"},
    NumberWordsCase{"15,03", "quinze unités et trois centièmes", "quinze virgule zéro trois"},
    // Decimals past thousandths, which a pupil may type: named to millionths, then "virgule".
    NumberWordsCase{"4,7513", "quatre unités et sept mille cinq cent treize dix-millièmes",
                    "quatre virgule sept mille cinq cent treize"},
    NumberWordsCase{"0,000001", "un millionième", "zéro virgule zéro zéro zéro zéro zéro un"},
    NumberWordsCase{"4,1234567", "quatre virgule un million deux cent trente-quatre mille cinq cent soixante-sept",
                    "quatre virgule un million deux cent trente-quatre mille cinq cent soixante-sept"},
    // Not the shortest writing: said as written, the whole part as a number unless a zero
    // comes first, the rest sign by sign.
    NumberWordsCase{"4,70", "quatre virgule sept zéro", "quatre virgule sept zéro"},
    NumberWordsCase{"15,0390", "quinze virgule zéro trois neuf zéro", "quinze virgule zéro trois neuf zéro"},
    NumberWordsCase{"12.25", "douze point deux cinq", "douze point deux cinq"},
    NumberWordsCase{"4,0", "quatre virgule zéro", "quatre virgule zéro"},
    NumberWordsCase{"04,7", "zéro quatre virgule sept", "zéro quatre virgule sept"},
    NumberWordsCase{"00", "zéro zéro", "zéro zéro"},
    NumberWordsCase{"4.7", "quatre point sept", "quatre point sept"},
    NumberWordsCase{",3", "virgule trois", "virgule trois"},
    NumberWordsCase{"4,", "quatre virgule", "quatre virgule"},
    NumberWordsCase{"1,2,3", "un virgule deux virgule trois", "un virgule deux virgule trois"},
    NumberWordsCase{"1234567890", "un deux trois quatre cinq six sept huit neuf zéro",
                    "un deux trois quatre cinq six sept huit neuf zéro"},
};

// Before a feminine noun only un changes, wherever it ends the number.
struct FeminineCase {
    const char* written;
    const char* words;
};

inline constexpr std::array feminineCases{
    FeminineCase{"1", "une"},
    FeminineCase{"21", "vingt et une"},
    FeminineCase{"81", "quatre-vingt-une"},
    FeminineCase{"101", "cent une"},
    FeminineCase{"1001", "mille une"},
    FeminineCase{"71", "soixante et onze"},
    FeminineCase{"3", "trois"},
    FeminineCase{"1000", "mille"},
};
