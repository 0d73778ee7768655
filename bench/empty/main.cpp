// The least that a C++ program costs to start and to end: the console's start-up is measured against it.
int main()
{
    return 0;
}
