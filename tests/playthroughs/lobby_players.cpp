#include "playthroughs/lobby_players.h"

#include "platform/online/lobby_service.h"

#include <fstream>

namespace cw {

void Noticeboard::Post(const char* name, const std::string& text) const
{
    std::ofstream(folder / name) << text;
}

bool Noticeboard::Await(RunningGame& game, const char* name) const
{
    return AwaitPeer(game, [&] { return !Read(name).empty(); });
}

std::string Noticeboard::Read(const char* name) const
{
    return ReadFile(folder / name);
}

void HostTheYard(RunningGame& game, YardPlayer& host, const YardProgress& progress)
{
    game.options.hostPort = 0;
    host.Start(progress);
}

void PostTheWayIn(const Noticeboard& board)
{
    board.Post("code", LobbyService::Get().Code());
    board.Post("port", std::to_string(LobbyService::Get().Port()));
    // Last, so that whoever sees it finds the other two.
    board.Post("way in");
}

bool AwaitTheWayIn(RunningGame& game, const Noticeboard& board)
{
    return board.Await(game, "way in");
}

void OpenTwoPlayers(SimulatedPlayer& player, const std::string& port)
{
    player.Click("Open two players");
    player.Click("Address");
    player.Type("127.0.0.1:" + port + "\n");
}

void JoinFromTheMenu(RunningGame& game, SimulatedPlayer& player, const std::string& port, const std::string& code)
{
    if (!game.IsRunning()) {
        game.Start(0);
        game.Step(2);
        OpenTwoPlayers(player, port);
    }
    player.Click("Code");
    player.Type(std::string(12, '\b') + code + "\n");
    player.Click("Join");
}

}  // namespace cw
