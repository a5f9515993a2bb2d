// Component ownership, and the end-of-program routines.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "vcl/classes.h"

namespace {

class TLogged : public TComponent {
public:
    TLogged(TComponent* owner, const char* name, std::string* log) : TComponent(owner), FLog(log) {
        SetName(name);
    }
    ~TLogged() override { *FLog += Name() + " "; }

private:
    std::string* FLog;
};

}  // namespace

TEST(ComponentOwnership, OwnerFreesItsComponentsLastFirst) {
    std::string log;
    {
        TLogged owner(nullptr, "Owner", &log);
        new TLogged(&owner, "A", &log);
        TLogged* b = new TLogged(&owner, "B", &log);
        new TLogged(b, "B1", &log);  // owned by B: goes when B goes
        new TLogged(&owner, "C", &log);
        EXPECT_EQ(3, owner.ComponentCount());
        EXPECT_EQ(&owner, b->Owner());
    }
    EXPECT_EQ("Owner C B B1 A ", log);
}

// A component that frees another of its owner on the way (as a parent control
// frees its child controls) leaves the owner's list consistent.
TEST(ComponentOwnership, ComponentsFreedByASiblingAreNotFreedTwice) {
    class TParentLike : public TLogged {
    public:
        using TLogged::TLogged;
        TComponent* child = nullptr;
        ~TParentLike() override { delete child; }
    };
    std::string log;
    {
        TLogged owner(nullptr, "Owner", &log);
        TLogged* label = new TLogged(&owner, "Label", &log);
        new TLogged(&owner, "Timer", &log);
        TParentLike* panel = new TParentLike(&owner, "Panel", &log);
        panel->child = label;
        owner.DestroyComponents();
        EXPECT_EQ(0, owner.ComponentCount());
        EXPECT_EQ("Label Panel Timer ", log);  // the panel takes its label along
    }
    EXPECT_EQ("Label Panel Timer Owner ", log);
}

TEST(ComponentOwnership, ComponentFreedOnItsOwnLeavesItsOwner) {
    std::string log;
    {
        TLogged owner(nullptr, "Owner", &log);
        TLogged* a = new TLogged(&owner, "A", &log);
        new TLogged(&owner, "Button1", &log);
        delete a;
        ASSERT_EQ(1, owner.ComponentCount());
        EXPECT_EQ("Button1", owner.Components(0)->Name());
        EXPECT_EQ(owner.Components(0), owner.FindComponent("BUTTON1"));
        EXPECT_EQ(nullptr, owner.FindComponent("A"));
        EXPECT_EQ(nullptr, owner.FindComponent(""));
    }
    EXPECT_EQ("A Owner Button1 ", log);
}

namespace {

std::string gFinalized;
void FinalFirst() { gFinalized += "1"; }
void FinalSecond() { gFinalized += "2"; }
void FinalThird() { gFinalized += "3"; }

// Registered while the program's statics are being set up, as the layers do.
struct EarlyRegistration {
    EarlyRegistration() { AddFinalization(&FinalFirst); }
} gEarlyRegistration;

}  // namespace

// In a child process: the run-time's own routines run there too, and this
// process keeps its state.
TEST(FinalizationDeathTest, RunsInReverseOrderEachOnce) {
    EXPECT_EXIT(
        {
            AddFinalization(&FinalSecond);
            AddFinalization(&FinalThird);
            RunFinalizations();
            RunFinalizations();
            std::fprintf(stderr, "ran %s\n", gFinalized.c_str());
            std::fflush(stderr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "ran 321\n");
}
