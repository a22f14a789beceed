/*
 * Takes a series of pictures of a factory for a person to look at, and checks nothing about them.
 * FactoryBuilder sets up the machines and belts directly, then the player walks from view to view.
 */
#include "playthroughs/factory_player.h"
#include "support/factory_builder.h"
#include "interaction/interactables/money_collect_station.h"
namespace cw {
TEST_F(Playthrough, ZShot)
{
    using namespace FactoryBuilder;
    FactoryPlayer yard{game};
    yard.Start({.money=300, .owned = {"belt","auto_seller"}, .graphics=true});
    // Numbers the files in the order of the calls, from fs0 to fs7, so a picture added in between
    // renames those after it.
    int n=0; auto shot=[&]{ game.Screenshot().SavePng(Format("/tmp/fs{}.png", n++)); };
    Place("generator",{-8,0,2}); Place("generator",{-5,0,3});
    auto a=Place("fluff_spinner",{-9,0,-3}), s=Place("splitter",{-4.5f,0,-2}), p=Place("press",{0,0,0}), t=Place("pass_through",{0,0,-4}), m=Place("assembler",{5,0,-2}), b=Place("sell_container",{10,0,-3});
    Link(a,s);Link(s,p);Link(s,t);Link(t,m);Link(p,m);Link(m,b);
    auto a2=Place("fluff_spinner",{4,0,-8}), b2=Place("sell_container",{10,0,-7});
    b->GetComponentInChildren<MoneyCollectStation>()->linkedObject->SetActive(true);
    yard.GoTo({-1,0,-11}); game.Run(50,0.05f); yard.LookAt({0,1,-2}); shot();
    yard.GoTo({-5,0,-6}); yard.LookAt({-5,1,-2}); shot();
    yard.GoTo({6.5f,0,-6}); yard.LookAt({7,1,-2}); shot();
    // The belt is started at one port and merely aimed at the other, so the picture shows it
    // unfinished.
    yard.ChooseFromCollection("belt"); yard.AimAtPort(a2,"Out"); yard.Press(KeyCode::Mouse0); yard.GoTo({6,0,-12}); yard.LookAt(b2->transform->Find("In")->Position()); shot();
    yard.Press(KeyCode::Mouse1);
    yard.GoTo({-24,0,9}); yard.LookAt({-24,2,16}); shot();
    yard.Use("/Gate 200/Closed"); game.Run(1); yard.GoTo({-25,0,11.5f}); yard.LookAt({-22,1.7f,16}); shot();
// Night comes last, as the earlier views are meant for daylight.
yard.GoTo({9,0,-11}); yard.ChooseFromCollection("auto_seller"); yard.LookAt({10,0.8f,-7}); game.Step(2); shot(); yard.Press(KeyCode::Mouse1); yard.GoTo({-4,0,-9}); yard.FallNight(); game.Run(8); yard.LookAt({-2,1,-2}); shot();
}
}
