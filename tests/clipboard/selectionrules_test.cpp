// How an X selection owner's answers are read: which SelectionNotify is ours (a refusal told
// by its time), an INCR size past the budget, and request numbers across the 16-bit wrap.
#include "platform/clipboard/selectionrules.h"

#include <gtest/gtest.h>

namespace {
// As the cases read it: requestor window 10, selection 20, target 30, property 40, asked at time
// 5000.
constexpr SelectionRequest kRequest{10, 20, 30, 40, 5000};

// Builds a SelectionNotify with only the fields the rule is tested on; every other field stays
// zero.
xcb_selection_notify_event_t answer(xcb_window_t requestor, xcb_atom_t selection, xcb_atom_t target,
                                    xcb_atom_t property, xcb_timestamp_t time) {
    xcb_selection_notify_event_t event{};
    event.requestor = requestor;
    event.selection = selection;
    event.target = target;
    event.property = property;
    event.time = time;
    return event;
}
} // namespace

TEST(SelectionRules, WhichAnswerIsOurs) {
    struct Case {
        const char* what;
        xcb_selection_notify_event_t event;
        SelectionAnswer expected;
    };
    // A value in our property is accepted at any time, but a refusal (property XCB_NONE) counts as
    // ours only when its time equals the request's 5000; 4999 belongs to an earlier request.
    const Case cases[] = {
        {"the value, in our property", answer(10, 20, 30, 40, 5000), SelectionAnswer::Value},
        {"the value, whatever time the owner copied", answer(10, 20, 30, 40, 1),
         SelectionAnswer::Value},
        {"a refusal at our request's time", answer(10, 20, 30, XCB_NONE, 5000),
         SelectionAnswer::Refusal},
        {"a refusal of an earlier request", answer(10, 20, 30, XCB_NONE, 4999),
         SelectionAnswer::NotOurs},
        {"another property: another transfer's", answer(10, 20, 30, 41, 5000),
         SelectionAnswer::NotOurs},
        {"another target", answer(10, 20, 31, 40, 5000), SelectionAnswer::NotOurs},
        {"another selection", answer(10, 21, 30, 40, 5000), SelectionAnswer::NotOurs},
        {"another window", answer(11, 20, 30, 40, 5000), SelectionAnswer::NotOurs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readSelectionAnswer(c.event, kRequest), c.expected) << c.what;
}

TEST(SelectionRules, IncrLowerBound) {
    // Packs a 32-bit size in host byte order, the way the test feeds an INCR property value to
    // incrLowerBound.
    const auto value = [](uint32_t size) {
        return QByteArray(reinterpret_cast<const char*>(&size), sizeof(size));
    };
    EXPECT_EQ(incrLowerBound(value(0)), 0u);
    // 24u << 20 is 24 MiB; the result is a quint64, so even UINT32_MAX comes back whole and
    // unwrapped.
    EXPECT_EQ(incrLowerBound(value(24u << 20)), quint64{24} << 20);
    EXPECT_EQ(incrLowerBound(value(UINT32_MAX)), quint64{UINT32_MAX}) << "no sign on the way";
    EXPECT_EQ(incrLowerBound(QByteArray("ab")), 0u) << "a value too short says nothing";
}

TEST(SelectionRules, RequestNumbersAcrossTheWrap) {
    struct Case {
        unsigned int request;
        uint16_t event;
        bool after;
    };
    // Only the low 16 bits of the request take part, compared across the 2^16 wrap: 0x10001 has
    // low bits 0x0001, which follows 0xffff, and 0x12345 has 0x2345, which follows 0x2344.
    const Case cases[] = {
        {101, 100, true},        {100, 100, false},
        {99, 100, false},        {0x10001, 0xffff, true}, // the request wrapped past the event
        {0xffff, 0x0001, false},                          // the event wrapped past the request
        {0x12345, 0x2344, true},                          // only the low 16 bits count
    };
    for (const Case& c : cases)
        EXPECT_EQ(requestHandledAfter(c.request, c.event), c.after)
            << "request " << c.request << ", event " << c.event;
}

TEST(SelectionRules, MultipleAnswersEachPairItCanAndNoMore) {
    // Target 1 converts, 2 is refused; properties are the tens.
    const auto convert = [](xcb_atom_t target, xcb_atom_t) { return target == 1; };
    struct Case {
        const char* what;
        std::vector<xcb_atom_t> pairs;
        size_t maximumPairs;
        std::vector<xcb_atom_t> answered;
    };
    // The list alternates target and property; a failed conversion keeps its target but gets
    // XCB_NONE as property, an unpaired final atom is dropped, and answering stops after
    // maximumPairs pairs.
    const Case cases[] = {
        {"each pair on its own", {1, 10, 2, 20, 1, 30}, 8, {1, 10, 2, XCB_NONE, 1, 30}},
        {"a pair naming no property", {1, XCB_NONE}, 8, {1, XCB_NONE}},
        {"an odd atom at the end", {1, 10, 2}, 8, {1, 10}},
        {"more pairs than answered at once", {1, 10, 1, 20, 1, 30}, 2, {1, 10, 1, 20}},
        {"no pair", {}, 8, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(answeredPairs(c.pairs, c.maximumPairs, convert), c.answered) << c.what;
}

TEST(SelectionRules, AnUnansweredRequestIsAskedOftenAtFirstThenEverySecond) {
    // askAgainAfterMs gives the delay before ask number n; the running totals show 250 ms steps
    // for asks 1 to 4, then 1000 ms steps, so the sixth ask lands at 3000 ms.
    qint64 askedAt = 0;
    std::vector<qint64> asks{askedAt};
    for (int ask = 1; ask <= 6; ++ask)
        asks.push_back(askedAt += askAgainAfterMs(ask));
    EXPECT_EQ(asks, (std::vector<qint64>{0, 250, 500, 750, 1000, 2000, 3000}));
}
