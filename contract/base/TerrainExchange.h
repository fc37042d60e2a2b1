#pragma once
// The main program's exchange with the "TrnShmSpace" block after each model
// step: the terrain program's counter and value into the generic block, the
// aircraft position and heading out to the terrain program.
class TerrainExchange {
public:
    // Null blocks make every operation do nothing.
    TerrainExchange(void* genericBlock, void* terrainBlock);

    void Exchange();
    // Run status 0xFFFFFF: the main program is closing.
    void SetStopped();

private:
    void* generic_;
    void* terrain_;
};
