#pragma once

namespace zandivar {

// How the game's heap gives memory back. The threads that write, decode and
// resample the pictures would each leave a heap of their own behind, holding
// what they freed (some 90 MB at 3840 x 2160): the game keeps one heap for all
// its threads, and gives back what is free once the pictures are loaded.
void ShareOneHeap();
void ReturnFreedMemory();

}  // namespace zandivar
