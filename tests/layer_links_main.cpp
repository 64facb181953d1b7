// Linked with the whole archive of one layer and only the layers below it:
// a call from that layer to one above it is an undefined symbol here.
int main() { return 0; }
