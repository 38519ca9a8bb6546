// Entry point of the game. The start-up order lives in the app library.
int main() { return 0; }
