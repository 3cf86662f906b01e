<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>zelta::ClerkText</name>
    <message>
        <source>Um arquivo do banco de dados está danificado: nada foi gravado. Avise o responsável pela instalação: ele confere com zelta-host verificar e a restaura de uma cópia (zelta-host init --de).</source>
        <translation>A database file is damaged: nothing was saved. Tell the person in charge of the installation: they check it with zelta-host verificar and restore it from a copy (zelta-host init --de).</translation>
    </message>
    <message>
        <source>Um arquivo da instalação não é um banco de dados (foi trocado ou danificado): nada foi gravado. Avise o responsável pela instalação: ele confere com zelta-host verificar e a restaura de uma cópia (zelta-host init --de).</source>
        <translation>A file of the installation is not a database (it was replaced or damaged): nothing was saved. Tell the person in charge of the installation: they check it with zelta-host verificar and restore it from a copy (zelta-host init --de).</translation>
    </message>
    <message>
        <source>O banco de dados só pode ser lido por este usuário (ou o disco está protegido contra gravação): nada foi gravado. Peça ao responsável pela instalação permissão para gravar nos arquivos dela.</source>
        <translation>This user can only read the database (or the disk is write-protected): nothing was saved. Ask the person in charge of the installation for permission to write to its files.</translation>
    </message>
    <message>
        <source>O banco de dados só pode ser lido nesta sessão: nada foi gravado. Peça ao responsável pela instalação permissão para gravar.</source>
        <translation>The database is read-only in this session: nothing was saved. Ask the person in charge of the installation for permission to write.</translation>
    </message>
    <message>
        <source>O disco do banco de dados está cheio: nada foi gravado. Libere espaço no disco e tente de novo.</source>
        <translation>The database disk is full: nothing was saved. Free some disk space and try again.</translation>
    </message>
    <message>
        <source>A conexão com o servidor do banco de dados caiu: nada foi gravado. Quando o servidor voltar, faça a operação de novo.</source>
        <translation>The connection to the database server was lost: nothing was saved. When the server is back, do the operation again.</translation>
    </message>
    <message>
        <source>O disco do banco de dados falhou ao ler ou gravar: nada foi gravado. Avise o responsável pela instalação.</source>
        <translation>The database disk failed to read or write: nothing was saved. Tell the person in charge of the installation.</translation>
    </message>
    <message>
        <source> Detalhes: </source>
        <translation> Details: </translation>
    </message>
</context>
<context>
    <name>zelta::ColumnTitles</name>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Narrative</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>zelta::DataSource</name>
    <message>
        <source>O conjunto de dados não está aberto.</source>
        <translation>The dataset is not open.</translation>
    </message>
    <message>
        <source>Campo não encontrado: </source>
        <translation>Field not found: </translation>
    </message>
    <message>
        <source>O conjunto de dados não está em modo de edição.</source>
        <translation>The dataset is not in edit mode.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida.</source>
        <translation>&apos;%1&apos; is not a valid date.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido.</source>
        <translation>&apos;%1&apos; is not a valid number.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número inteiro válido.</source>
        <translation>&apos;%1&apos; is not a valid whole number.</translation>
    </message>
</context>
<context>
    <name>zelta::Database</name>
    <message>
        <source>Outra mesa está gravando nesta instalação%1 e não terminou a tempo; nada foi gravado. Tente de novo em instantes.</source>
        <translation>Another desk is saving to this installation%1 and did not finish in time; nothing was saved. Try again in a moment.</translation>
    </message>
    <message>
        <source>O seu usuário não tem permissão para isto no banco de dados (%1). Quem só consulta a instalação não grava nela; se for preciso, peça ao administrador da instalação.</source>
        <translation>Your user has no permission for this in the database (%1). Users who only consult the installation cannot write to it; if you need to, ask the installation&apos;s administrator.</translation>
    </message>
    <message>
        <source>Banco de dados não encontrado: </source>
        <translation>Database not found: </translation>
    </message>
    <message>
        <source>Não é possível alterar os parâmetros de um banco de dados conectado.</source>
        <translation>The parameters of a connected database cannot be changed.</translation>
    </message>
    <message>
        <source>O banco de dados %1 não está conectado.</source>
        <translation>Database %1 is not connected.</translation>
    </message>
    <message>
        <source>Já existe uma transação ativa no banco de dados %1.</source>
        <translation>A transaction is already active on database %1.</translation>
    </message>
    <message>
        <source>Aguardando outra mesa terminar de gravar…</source>
        <translation>Waiting for another desk to finish saving…</translation>
    </message>
    <message>
        <source>Aguardando outra mesa terminar de gravar (%1)…</source>
        <translation>Waiting for another desk to finish saving (%1)…</translation>
    </message>
    <message>
        <source>Parâmetro não encontrado: </source>
        <translation>Parameter not found: </translation>
    </message>
    <message>
        <source>O comando preparado perdeu a conexão com o banco de dados.</source>
        <translation>The prepared statement lost its connection to the database.</translation>
    </message>
    <message>
        <source>Banco de dados sem dialeto SQL conhecido: </source>
        <translation>Database with no known SQL dialect: </translation>
    </message>
</context>
<context>
    <name>zelta::Dataset</name>
    <message>
        <source>Operação não permitida em um conjunto de dados unidirecional.</source>
        <translation>Operation not allowed on a one-way dataset.</translation>
    </message>
    <message>
        <source>O conjunto de dados precisa estar fechado para mudar a leitura unidirecional.</source>
        <translation>The dataset must be closed to change one-way reading.</translation>
    </message>
    <message>
        <source>Um conjunto de dados com atualizações em cache não pode ser unidirecional.</source>
        <translation>A dataset with cached updates cannot be one-way.</translation>
    </message>
    <message>
        <source>Parâmetro não encontrado: </source>
        <translation>Parameter not found: </translation>
    </message>
    <message>
        <source>O comando não retorna registros.</source>
        <translation>The statement returns no records.</translation>
    </message>
    <message>
        <source>Campo não encontrado: </source>
        <translation>Field not found: </translation>
    </message>
    <message>
        <source>Não há registro corrente.</source>
        <translation>There is no current record.</translation>
    </message>
    <message>
        <source>O conjunto de dados não está aberto.</source>
        <translation>The dataset is not open.</translation>
    </message>
    <message>
        <source>Não há registro para excluir.</source>
        <translation>There is no record to delete.</translation>
    </message>
    <message>
        <source>Há atualizações pendentes no conjunto de dados.</source>
        <translation>The dataset has pending updates.</translation>
    </message>
    <message>
        <source>Um conjunto de dados unidirecional não pode ter atualizações em cache.</source>
        <translation>A one-way dataset cannot have cached updates.</translation>
    </message>
    <message>
        <source>O conjunto de dados não tem comandos de atualização.</source>
        <translation>The dataset has no update statements.</translation>
    </message>
    <message>
        <source>O comando de atualização não foi definido.</source>
        <translation>The update statement has not been defined.</translation>
    </message>
    <message>
        <source>Parâmetro sem campo correspondente: </source>
        <translation>Parameter with no matching field: </translation>
    </message>
    <message>
        <source>O registro não foi encontrado no banco de dados: ele foi alterado ou excluído por outro usuário.</source>
        <translation>The record was not found in the database: another user changed or deleted it.</translation>
    </message>
</context>
<context>
    <name>zelta::Dialogs</name>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A tela &quot;%1&quot; não pode ser exibida sem interface gráfica.</source>
        <translation>The screen &quot;%1&quot; cannot be shown without a graphical interface.</translation>
    </message>
</context>
<context>
    <name>zelta::Errors</name>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>zelta::Language</name>
    <message>
        <source>Não foi possível ler o arquivo de tradução %1: %2</source>
        <translation>Could not read the translation file %1: %2</translation>
    </message>
    <message>
        <source>Arquivo de tradução %1 inválido na linha %2.</source>
        <translation>Translation file %1 is invalid at line %2.</translation>
    </message>
</context>
<context>
    <name>zelta::RecordCount</name>
    <message>
        <source>Nenhum registro</source>
        <translation>No records</translation>
    </message>
    <message>
        <source>1 registro</source>
        <translation>1 record</translation>
    </message>
    <message>
        <source>%1 registros</source>
        <translation>%1 records</translation>
    </message>
    <message>
        <source>Mais de %1</source>
        <translation>More than %1</translation>
    </message>
    <message>
        <source>Filtrado: %1</source>
        <translation>Filtered: %1</translation>
    </message>
</context>
<context>
    <name>zelta::Report</name>
    <message>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>Could not start printing the report.</translation>
    </message>
    <message>
        <source>Não foi possível começar uma nova página do relatório.</source>
        <translation>Could not start a new page of the report.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1.</source>
        <translation>Could not create the folder %1.</translation>
    </message>
    <message>
        <source>Nenhuma impressora está disponível. O relatório foi salvo em &quot;%1&quot;.</source>
        <translation>No printer is available. The report was saved to &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o relatório na impressora %1.</source>
        <translation>Could not print the report on printer %1.</translation>
    </message>
</context>
<context>
    <name>zelta::ReportPreview</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Salvar relatório</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Salvar &amp;PDF</source>
        <translation>Save P&amp;DF</translation>
    </message>
    <message>
        <source>Salvar o relatório em PDF</source>
        <translation>Save the report as PDF</translation>
    </message>
    <message>
        <source>Primeira</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Primeira página (Home)</source>
        <translation>First page (Home)</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Página anterior (Page Up)</source>
        <translation>Previous page (Page Up)</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Próxima página (Page Down)</source>
        <translation>Next page (Page Down)</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Última página (End)</source>
        <translation>Last page (End)</translation>
    </message>
    <message>
        <source>Reduzir</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Reduzir o zoom (Ctrl+-)</source>
        <translation>Zoom out (Ctrl+-)</translation>
    </message>
    <message>
        <source>Ampliar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Ampliar o zoom (Ctrl++)</source>
        <translation>Zoom in (Ctrl++)</translation>
    </message>
    <message>
        <source>Largura</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Ajustar à largura da janela</source>
        <translation>Fit to the window&apos;s width</translation>
    </message>
    <message>
        <source>Página inteira</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Mostrar a página inteira</source>
        <translation>Show the whole page</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>O relatório foi salvo em &quot;%1&quot;.</source>
        <translation>The report was saved to &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>zelta::SpeedButton</name>
    <message>
        <source> (indisponível)</source>
        <translation> (unavailable)</translation>
    </message>
</context>
<context>
    <name>zelta::fin::ArquivoNovo</name>
    <message>
        <source>disco cheio</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>cota de disco esgotada</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>o arquivo passou do tamanho permitido</source>
        <translation>the file exceeded the allowed size</translation>
    </message>
    <message>
        <source>o sistema de arquivos é somente leitura</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>sem permissão</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>a pasta ou o arquivo não existe</source>
        <translation>the folder or the file does not exist</translation>
    </message>
    <message>
        <source>parte do caminho não é uma pasta</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>erro de entrada e saída no disco</source>
        <translation>disk input/output error</translation>
    </message>
    <message>
        <source>nome longo demais</source>
        <translation>name too long</translation>
    </message>
    <message>
        <source>o caminho passa por ligações simbólicas demais</source>
        <translation>the path goes through too many symbolic links</translation>
    </message>
    <message>
        <source>já existe um arquivo com esse nome</source>
        <translation>a file with that name already exists</translation>
    </message>
    <message>
        <source>é uma ligação simbólica, que não é seguida (informe o caminho do próprio arquivo)</source>
        <translation>it is a symbolic link, which is not followed (give the path of the file itself)</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo %1: %2.</source>
        <translation>Could not create the file %1: %2.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2.</source>
        <translation>Could not write the file %1: %2.</translation>
    </message>
</context>
<context>
    <name>zelta::fin::ArquivoRetorno</name>
    <message>
        <source>Não foi possível importar os dados do arquivo selecionado! </source>
        <translation>Could not import the data of the selected file! </translation>
    </message>
    <message>
        <source>O arquivo de retorno não foi informado.</source>
        <translation>No return file was given.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo de retorno %1: %2.</source>
        <translation>Could not open the return file %1: %2.</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>A linha %1 do arquivo de retorno passa de %2 caracteres: não é um registro de retorno de custódia.</source>
        <translation>Line %1 of the return file is longer than %2 characters: it is not a custody return record.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo de retorno %1: %2.</source>
        <translation>Could not read the return file %1: %2.</translation>
    </message>
    <message>
        <source>%1 cadastrado não é um número: &quot;%2&quot;.</source>
        <translation>%1 on record is not a number: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>A linha termina dentro do identificador do item da custódia (posições %1 a %2): pode ter sido cortada. Linha: %3</source>
        <translation>The line ends inside the custody item identifier (positions %1 to %2): it may have been cut. Line: %3</translation>
    </message>
    <message>
        <source>As linhas do arquivo de retorno terminam só com CR, que não é reconhecido como fim de linha (as do banco terminam com CR LF): peça o arquivo de novo ao banco ou converta o fim das linhas.</source>
        <translation>The lines of the return file end with CR alone, which is not recognised as an end of line (the bank&apos;s end with CR LF): ask the bank for the file again or convert the line endings.</translation>
    </message>
    <message>
        <source>O arquivo de retorno não tem o registro final: pode estar incompleto.</source>
        <translation>The return file has no trailer record: it may be incomplete.</translation>
    </message>
    <message>
        <source>Este arquivo de retorno já foi importado: %1.</source>
        <translation>This return file has already been imported: %1.</translation>
    </message>
    <message>
        <source>O identificador do item da custódia não é um número: %1. Linha: %2</source>
        <translation>The custody item identifier is not a number: %1. Line: %2</translation>
    </message>
    <message>
        <source>Item da custódia não encontrado: %1. Linha: %2</source>
        <translation>Custody item not found: %1. Line: %2</translation>
    </message>
    <message>
        <source>Cheque não encontrado: %1. Linha: %2</source>
        <translation>Cheque not found: %1. Line: %2</translation>
    </message>
    <message>
        <source>A linha de código %1 pertence a mais de um cheque. Linha: %2</source>
        <translation>Code line %1 belongs to more than one cheque. Line: %2</translation>
    </message>
    <message>
        <source>Item da custódia %1 não pertence à conta %2 da agência %3. Linha: %4</source>
        <translation>Custody item %1 does not belong to account %2 at branch %3. Line: %4</translation>
    </message>
    <message>
        <source>Existem registros que já foram importados anteriormente. Linha: %1</source>
        <translation>Some records have already been imported. Line: %1</translation>
    </message>
    <message>
        <source>retorno %1</source>
        <translation>return %1</translation>
    </message>
    <message>
        <source> em %1</source>
        <translation> on %1</translation>
    </message>
    <message>
        <source> por %1</source>
        <translation> by %1</translation>
    </message>
</context>
<context>
    <name>zelta::fin::Library</name>
    <message>
        <source>O servidor do banco de dados não foi configurado (defina ZELTA_DB).</source>
        <translation>The database server has not been configured (set ZELTA_DB).</translation>
    </message>
    <message>
        <source>A tela do host não foi informada.</source>
        <translation>The host&apos;s screen was not given.</translation>
    </message>
    <message>
        <source>A biblioteca ZELTA Financeiro já foi finalizada (LibExit) e não pode mais ser usada.</source>
        <translation>The ZELTA Financeiro library has already been finalised (LibExit) and can no longer be used.</translation>
    </message>
    <message>
        <source>A biblioteca ZELTA Financeiro precisa de uma aplicação Qt com interface gráfica.</source>
        <translation>The ZELTA Financeiro library needs a Qt application with a graphical interface.</translation>
    </message>
    <message>
        <source>DBSync: a conexão do host não está aberta.</source>
        <translation>DBSync: the host&apos;s connection is not open.</translation>
    </message>
</context>
<context>
    <name>zelta::fin::ListaRestricao</name>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you want to delete the record?</translation>
    </message>
    <message>
        <source>Deseja excluir o registro?</source>
        <translation>Do you want to delete the record?</translation>
    </message>
</context>
<context>
    <name>zelta::fin::PecasPesquisa</name>
    <message>
        <source>Selecione a coluna em que a pesquisa deve ser feita.</source>
        <translation>Select the column to search in.</translation>
    </message>
    <message>
        <source>Selecione o operador da pesquisa.</source>
        <translation>Select the search operator.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
</context>
<context>
    <name>zelta::fin::RegistroFixo</name>
    <message>
        <source>posição %1</source>
        <translation>position %1</translation>
    </message>
    <message>
        <source>posições %1 a %2</source>
        <translation>positions %1 to %2</translation>
    </message>
    <message>
        <source>o valor &quot;%1&quot; não é formado só de dígitos</source>
        <translation>the value &quot;%1&quot; is not made of digits only</translation>
    </message>
    <message>
        <source>o valor &quot;%1&quot; tem %2 caracteres e o campo só comporta %3</source>
        <translation>the value &quot;%1&quot; has %2 characters and the field holds only %3</translation>
    </message>
    <message>
        <source>a data não foi informada</source>
        <translation>no date was given</translation>
    </message>
    <message>
        <source>a data &quot;%1&quot; não é válida</source>
        <translation>the date &quot;%1&quot; is not valid</translation>
    </message>
    <message>
        <source>Não foi possível gerar o arquivo: no campo %1 (%2) da linha %3, %4%5.</source>
        <translation>Could not create the file: in field %1 (%2) of line %3, %4%5.</translation>
    </message>
    <message>
        <source>%1: o campo %2 tem largura %3</source>
        <translation>%1: field %2 has width %3</translation>
    </message>
    <message>
        <source>%1: posições %2 a %3 sem campo</source>
        <translation>%1: positions %2 to %3 have no field</translation>
    </message>
    <message>
        <source>%1: o campo %2 começa na posição %3, sobre o campo anterior</source>
        <translation>%1: field %2 starts at position %3, over the previous field</translation>
    </message>
    <message>
        <source>%1: o campo %2 é uma data fixa</source>
        <translation>%1: field %2 is a fixed date</translation>
    </message>
    <message>
        <source>%1: os campos terminam na posição %2, o registro tem %3</source>
        <translation>%1: the fields end at position %2, the record has %3</translation>
    </message>
    <message>
        <source>%1: as larguras somam %2, o registro tem %3</source>
        <translation>%1: the widths add up to %2, the record has %3</translation>
    </message>
</context>
<context>
    <name>zelta::fin::RemessaCustodia</name>
    <message>
        <source>cheque do item %1 (linha de código &quot;%2&quot;)</source>
        <translation>cheque of item %1 (code line &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode exceder 21 caracteres</source>
        <translation>The file name cannot be longer than 21 characters</translation>
    </message>
</context>
<context>
    <name>zelta::fin::RemessaPendente</name>
    <message>
        <source>Sobrou %1 de uma gravação anterior do arquivo %2, sem a nota que diz de qual remessa ele é: confira-o e apague-o antes de gravar de novo.</source>
        <translation>%1 was left over from an earlier writing of the file %2, without the note saying which remittance it belongs to: check it and delete it before writing again.</translation>
    </message>
    <message>
        <source>Não foi possível preparar a gravação do arquivo %1: %2.</source>
        <translation>Could not prepare the writing of the file %1: %2.</translation>
    </message>
    <message>
        <source>Não foi possível preparar a gravação do arquivo %1: %2 não é um arquivo comum deste usuário; confira quem o pôs ali e apague-o.</source>
        <translation>Could not prepare the writing of the file %1: %2 is not a regular file of this user; check who put it there and delete it.</translation>
    </message>
    <message>
        <source>Outra gravação do arquivo %1 está em andamento.</source>
        <translation>Another writing of the file %1 is in progress.</translation>
    </message>
    <message>
        <source>A gravação anterior do arquivo %1 (remessa do lote %2 com envio em %3) foi interrompida</source>
        <translation>The previous writing of the file %1 (remittance of batch %2 sent on %3) was interrupted</translation>
    </message>
    <message>
        <source> depois de registrar o lote como enviado: o arquivo gravado foi mantido.</source>
        <translation> after recording the batch as sent: the written file was kept.</translation>
    </message>
    <message>
        <source> e o arquivo anterior não pôde ser restaurado (guardado em %1): %2.</source>
        <translation> and the previous file could not be restored (kept in %1): %2.</translation>
    </message>
    <message>
        <source>o arquivo não tinha sido substituído.</source>
        <translation>the file had not been replaced.</translation>
    </message>
    <message>
        <source>o arquivo anterior foi restaurado.</source>
        <translation>the previous file was restored.</translation>
    </message>
    <message>
        <source>o arquivo gravado sem o registro do envio foi removido.</source>
        <translation>the file written without the record of the sending was removed.</translation>
    </message>
    <message>
        <source> antes de registrar o lote como enviado: </source>
        <translation> before recording the batch as sent: </translation>
    </message>
</context>
<context>
    <name>zelta::fin::RetornoCustodia</name>
    <message>
        <source>O número da agência da conta</source>
        <translation>The branch number of the account</translation>
    </message>
    <message>
        <source>O número da conta corrente</source>
        <translation>The current account number</translation>
    </message>
    <message>
        <source>O arquivo de retorno %1 foi alterado durante a importação: importe-o novamente.</source>
        <translation>The return file %1 was changed during the import: import it again.</translation>
    </message>
    <message>
        <source>Este arquivo de retorno já foi importado: %1.</source>
        <translation>This return file has already been imported: %1.</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_DetailGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Save and insert a new record</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>A tela não tem registro em edição.</source>
        <translation>The screen has no record being edited.</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_EntryGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Create a new record</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edit the current record</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Delete the current record</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filter the data</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Print the checking report</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Listagem %1</source>
        <translation>%1 listing</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical details</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>****** Mensagem Exibida ******</source>
        <translation>****** Message shown ******</translation>
    </message>
    <message>
        <source>****** Mensagem Técnica ******</source>
        <translation>****** Technical message ******</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_FiltroGlobal</name>
    <message>
        <source>Valor igual a</source>
        <translation>Value equal to</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Not equal to</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Less than or equal to</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Greater than or equal to</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection criteria</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Available fields</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Not equal</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Less</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Greater</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Less or equal</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Greater or equal</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Open parenthesis</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Close parenthesis</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criteria</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Add &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Remove</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Estilo válido : DD/MM/AAAA</source>
        <translation>Invalid date!
<byte value="xd"/>Valid format: MM/DD/YYYY</translation>
    </message>
    <message>
        <source>Valor numérico inválido!</source>
        <translation>Invalid numeric value!</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>Select an available field!</translation>
    </message>
    <message>
        <source>Nenhum campo foi selecionado !</source>
        <translation>No field has been selected!</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Start value</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>End value</translation>
    </message>
    <message>
        <source>O critério de seleção deve ser uma só condição: &quot;;&quot; e &quot;$&quot; só são aceitos dentro de textos entre aspas simples.</source>
        <translation>The selection criteria must be a single condition: &quot;;&quot; and &quot;$&quot; are accepted only inside text in single quotes.</translation>
    </message>
    <message>
        <source>Erro no filtro!<byte value="xd"/>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.<byte value="xd"/></source>
        <translation>Error in the filter!<byte value="xd"/>Check the SELECTION CRITERIA for errors.<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_PesquisaComOperadores</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A coluna %1 pedida como resultado da pesquisa não existe.</source>
        <translation>Column %1, asked for as the search result, does not exist.</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_PesquisaGlobal</name>
    <message>
        <source>Erro no filtro!</source>
        <translation>Error in the filter!</translation>
    </message>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search mode:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches anywhere in the field</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the start of the field</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>A coluna %1 pedida como resultado da pesquisa não existe.</source>
        <translation>Column %1, asked for as the search result, does not exist.</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_PesquisaGlobal5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Find a record</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_PesquisaGlobal5Report</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Find a record</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>A pesquisa mostra no máximo nove colunas de dados.</source>
        <translation>The search shows at most nine data columns.</translation>
    </message>
    <message>
        <source>A coluna pedida como resultado da pesquisa não existe.</source>
        <translation>The column asked for as the search result does not exist.</translation>
    </message>
    <message>
        <source>A linha escolhida não tem valor na coluna do resultado.</source>
        <translation>The chosen row has no value in the result column.</translation>
    </message>
    <message>
        <source>Nenhuma linha foi escolhida.</source>
        <translation>No row has been chosen.</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Choose one of the states, &quot;Active&quot; or &quot;Inactive&quot;!</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>List of posting inconsistencies</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_Relatorio_Default</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Report title</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_Tipo_Baixa</name>
    <message>
        <source>Tipos Baixa</source>
        <translation>Write-off types</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Write-off type</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server&apos;s date/time is very different from this computer&apos;s.</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_Tipo_Baixa_Detalhe</name>
    <message>
        <source>Detalhes Tipo Baixa</source>
        <translation>Write-off type details</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Usuários</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Espécies Cobrança</source>
        <translation>Collection kinds</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Cheque Pré-Datado</source>
        <translation>Post-dated cheque</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancellation</translation>
    </message>
    <message>
        <source>A Vista</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Desconto Folha</source>
        <translation>Payroll deduction</translation>
    </message>
    <message>
        <source>Conversão</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Nota Promissória</source>
        <translation>Promissory note</translation>
    </message>
    <message>
        <source>Compensação de Adiantamentos</source>
        <translation>Offsetting of advances</translation>
    </message>
    <message>
        <source>Compensação com Comprovante de Retenção</source>
        <translation>Offsetting with withholding certificate</translation>
    </message>
    <message>
        <source>Compensação de Cheque de Terceiro</source>
        <translation>Offsetting of third-party cheque</translation>
    </message>
    <message>
        <source>Compensação Financeira (Encontro de Contas)</source>
        <translation>Financial offsetting (netting of accounts)</translation>
    </message>
    <message>
        <source>Gerar Estorno Comissão</source>
        <translation>Create commission reversal</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Gera Estorno Comissão</source>
        <translation>Create commission reversal</translation>
    </message>
    <message>
        <source>Transfere Comissão para o Título Destino</source>
        <translation>Transfer commission to the target title</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Contas a Pagar</source>
        <translation>Accounts payable</translation>
    </message>
    <message>
        <source>Contas a Receber</source>
        <translation>Accounts receivable</translation>
    </message>
    <message>
        <source>Títulos a Pagar</source>
        <translation>Payables</translation>
    </message>
    <message>
        <source>Imprime Cheque Avulso</source>
        <translation>Print single cheque</translation>
    </message>
    <message>
        <source>Informar Número Recibo</source>
        <translation>Enter receipt number</translation>
    </message>
    <message>
        <source>Gerar Débito Conta Corrente Entidade (Cliente) </source>
        <translation>Create debit on the entity&apos;s (customer&apos;s) current account </translation>
    </message>
    <message>
        <source>Espécie Débito</source>
        <translation>Debit kind</translation>
    </message>
    <message>
        <source>Liquidação Cheques</source>
        <translation>Cheque settlement</translation>
    </message>
    <message>
        <source>Calcular Juros</source>
        <translation>Calculate interest</translation>
    </message>
    <message>
        <source>Altera Empresa Cheque</source>
        <translation>Change the cheque&apos;s company</translation>
    </message>
    <message>
        <source>Depósito</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <source>Exibir Alerta Adiantamento</source>
        <translation>Show advance alert</translation>
    </message>
    <message>
        <source>Atualizar Conta Corrente Cooperado</source>
        <translation>Update the member&apos;s current account</translation>
    </message>
    <message>
        <source>Recebimento de Grãos</source>
        <translation>Grain receipt</translation>
    </message>
    <message>
        <source>Utiliza Permissão Usuário</source>
        <translation>Use user permissions</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Utiliza restrição de conta corrente</source>
        <translation>Use current account restriction</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Descrição Agência</source>
        <translation>Branch description</translation>
    </message>
    <message>
        <source>Nome Banco</source>
        <translation>Bank name</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Conta Corrente Default por Empresa</source>
        <translation>Default current account per company</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Current account</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source> Não Permitidas </source>
        <translation> Not allowed </translation>
    </message>
    <message>
        <source>    &amp;Adiciona</source>
        <translation>    &amp;Add</translation>
    </message>
    <message>
        <source>       &amp;Exclui</source>
        <translation>       &amp;Delete</translation>
    </message>
    <message>
        <source>A tela não tem tipo de baixa em edição.</source>
        <translation>The screen has no write-off type being edited.</translation>
    </message>
    <message>
        <source>A pesquisa de espécies não está disponível.</source>
        <translation>The kind search is not available.</translation>
    </message>
    <message>
        <source>Espécie de Débito não localizado ou não cadastrado!</source>
        <translation>Debit kind not found or not on record!</translation>
    </message>
    <message>
        <source>Não é possivel selecionar a Espécie </source>
        <translation>Cannot select kind </translation>
    </message>
    <message>
        <source> diferente da Operacao Permitida </source>
        <translation>, other than the allowed operation </translation>
    </message>
    <message>
        <source>Débito</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>A pesquisa não está disponível.</source>
        <translation>The search is not available.</translation>
    </message>
    <message>
        <source>Histórico Bancário não permitido! </source>
        <translation>Bank narrative not allowed! </translation>
    </message>
    <message>
        <source>ATENÇÃO! O Histórico Bancário deve ser do Tipo Demosntrativo. Por favor verifique. </source>
        <translation>ATTENTION! The bank narrative must be of the statement-only type. Please check. </translation>
    </message>
    <message>
        <source>Empresa %1 - %2</source>
        <translation>Company %1 - %2</translation>
    </message>
    <message>
        <source>Empresa atual</source>
        <translation>Current company</translation>
    </message>
    <message>
        <source>Empresa %1</source>
        <translation>Company %1</translation>
    </message>
    <message>
        <source>%1: informe a conta corrente ou o histórico bancário da conta default.</source>
        <translation>%1: enter the current account or the bank narrative of the default account.</translation>
    </message>
    <message>
        <source>%1 já tem uma conta default neste tipo de baixa: cada empresa tem uma só.</source>
        <translation>%1 already has a default account in this write-off type: each company has only one.</translation>
    </message>
    <message>
        <source>%1: a conta corrente %2 não está entre as contas permitidas deste tipo de baixa (Restrição de Contas Correntes, aba Banco).</source>
        <translation>%1: current account %2 is not among the accounts allowed for this write-off type (current account restriction, Bank tab).</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TF_Tipo_Baixa_Detalhe_Conta_Default</name>
    <message>
        <source>Tipo Baixa Detalhe Conta Corrente Default</source>
        <translation>Write-off type: default current account details</translation>
    </message>
    <message>
        <source>Permite alteração</source>
        <translation>Allow changes</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Current account</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Narrative</translation>
    </message>
    <message>
        <source>A tela não tem conta default em edição.</source>
        <translation>The screen has no default account being edited.</translation>
    </message>
    <message>
        <source>A pesquisa não está disponível.</source>
        <translation>The search is not available.</translation>
    </message>
</context>
<context>
    <name>zelta::fin::TipoBaixaRegistro</name>
    <message>
        <source>A Descrição não pode estar vazia, por favor preencha o campo!</source>
        <translation>The description cannot be empty, please fill it in!</translation>
    </message>
    <message>
        <source>Este Código de Baixa não pode ser alterado porque refere-se ao tipo de baixa de devolução integral! </source>
        <translation>This write-off code cannot be changed because it is the full-return write-off type! </translation>
    </message>
    <message>
        <source>ATENÇÃO! O Tipo de Baixa &quot;Compensação de Adiantamentos&quot; deve ser <byte value="xd"/>
configurado somente para Operação de Contas a Pagar. Por favor verifique.</source>
        <translation>ATTENTION! The write-off type &quot;Offsetting of advances&quot; must be <byte value="xd"/>
set up for the accounts payable operation only. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Tipo de Baixa &quot;Compensação com Comprovante de Retenção&quot; deve ser <byte value="xd"/>
configurado somente para Operação de Contas a Receber. Por favor verifique.</source>
        <translation>ATTENTION! The write-off type &quot;Offsetting with withholding certificate&quot; must be <byte value="xd"/>
set up for the accounts receivable operation only. Please check.</translation>
    </message>
    <message>
        <source>Está marcado para Gerar Débito Conta Corrente(Entidade) mas o tipo de baixa é diferente do permitido Banco </source>
        <translation>Create debit on current account (entity) is ticked but the write-off type is not the allowed one, Bank </translation>
    </message>
    <message>
        <source>Informe a Espécie de Débito na aba &quot;Configurações&quot; em &quot;Títulos a Pagar&quot;</source>
        <translation>Enter the debit kind on the &quot;Settings&quot; tab under &quot;Payables&quot;</translation>
    </message>
    <message>
        <source>Por favor selecione apenas uma Operação &quot;Pagar ou Receber&quot; na aba &quot;Configurações&quot;.</source>
        <translation>Please select only one operation, &quot;Payable or Receivable&quot;, on the &quot;Settings&quot; tab.</translation>
    </message>
</context>
<context>
    <name>zelta::fin::U_ZELTA</name>
    <message>
        <source>Sequence </source>
        <translation>Sequence </translation>
    </message>
    <message>
        <source> não existe!</source>
        <translation> does not exist!</translation>
    </message>
</context>
</TS>
